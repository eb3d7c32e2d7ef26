# Helpers shared by the project's CMakeLists: generated headers, exported
# libraries, installed tools and the package files that hosts import.
#
# Every library and tool is declared with one call after its add_library or
# add_executable:
#   svt_export_library(<target> <export-name>)  versioned, installed, exported
#                                               as SVTransforms::<export-name>
#   svt_install_tool(<target>)                  installed to bin/, exported as
#                                               SVTransforms::<target>
# and the C++ of each .td file with svt_add_dialect or svt_add_op_interfaces
# (or mlir_tablegen calls and svt_add_tablegen_target), which make the whole
# project's code wait for the generated headers.

include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

# The ABI changes with every minor version before 1.0.
set(SVT_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(SVT_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/SVTransforms)

# All generated headers of the project. Code that includes the project's
# headers builds after this target, so a new .td file only needs its
# svt_add_tablegen_target call.
add_custom_target(svt-headers)

# Adds the public TableGen target `target` for the mlir_tablegen calls above
# it and makes svt-headers depend on it.
function(svt_add_tablegen_target target)
  add_public_tablegen_target(${target})
  add_dependencies(svt-headers ${target})
endfunction()

# Generates the C++ of a dialect from <name>Ops.td, in the manner of MLIR's
# add_mlir_dialect: <name>Dialect.{h,cpp}.inc and <name>Ops.{h,cpp}.inc, and
# <name>Types, <name>Attributes and <name>Enums when asked for. The target is
# SVTIR<name>IncGen.
#   svt_add_dialect(<name> <namespace> [TYPES] [ATTRIBUTES] [ENUMS])
function(svt_add_dialect name namespace)
  cmake_parse_arguments(ARG "TYPES;ATTRIBUTES;ENUMS" "" "" ${ARGN})
  set(LLVM_TARGET_DEFINITIONS ${name}Ops.td)
  mlir_tablegen(${name}Dialect.h.inc -gen-dialect-decls -dialect=${namespace})
  mlir_tablegen(${name}Dialect.cpp.inc -gen-dialect-defs -dialect=${namespace})
  if(ARG_TYPES)
    mlir_tablegen(${name}Types.h.inc -gen-typedef-decls
                  -typedefs-dialect=${namespace})
    mlir_tablegen(${name}Types.cpp.inc -gen-typedef-defs
                  -typedefs-dialect=${namespace})
  endif()
  if(ARG_ATTRIBUTES)
    mlir_tablegen(${name}Attributes.h.inc -gen-attrdef-decls
                  -attrdefs-dialect=${namespace})
    mlir_tablegen(${name}Attributes.cpp.inc -gen-attrdef-defs
                  -attrdefs-dialect=${namespace})
  endif()
  if(ARG_ENUMS)
    mlir_tablegen(${name}Enums.h.inc -gen-enum-decls)
    mlir_tablegen(${name}Enums.cpp.inc -gen-enum-defs)
  endif()
  mlir_tablegen(${name}Ops.h.inc -gen-op-decls)
  mlir_tablegen(${name}Ops.cpp.inc -gen-op-defs)
  svt_add_tablegen_target(SVTIR${name}IncGen)
endfunction()

# Generates the op interfaces of <name>.td as <name>.{h,cpp}.inc; the target
# is SVTIR<name>IncGen.
function(svt_add_op_interfaces name)
  set(LLVM_TARGET_DEFINITIONS ${name}.td)
  mlir_tablegen(${name}.h.inc -gen-op-interface-decls)
  mlir_tablegen(${name}.cpp.inc -gen-op-interface-defs)
  svt_add_tablegen_target(SVTIR${name}IncGen)
endfunction()

# The compile settings every target of the project shares: C++17 and the
# generated headers built first.
function(svt_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  add_dependencies(${target} svt-headers)
endfunction()

# Makes the sources of `target`, which define passes with statistics, lay
# out llvm::Statistic as the LLVM they run with was built, whatever their own
# NDEBUG (lib/passes/StatisticsLayout.h says why).
function(svt_match_llvm_statistics target)
  if(LLVM_ENABLE_ASSERTIONS OR LLVM_BUILD_TYPE STREQUAL "Debug")
    set(llvm_statistics 1)
  else()
    set(llvm_statistics 0)
  endif()
  target_compile_definitions(${target} PRIVATE
    SVT_LLVM_STATISTICS=${llvm_statistics})
  target_compile_options(${target} PRIVATE
    "SHELL:-include ${PROJECT_SOURCE_DIR}/lib/passes/StatisticsLayout.h")
endfunction()

# Makes the shared library `target` a versioned, installed part of the
# package, imported by hosts as SVTransforms::<export_name>.
function(svt_export_library target export_name)
  svt_target_defaults(${target})
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${SVT_SOVERSION}
    EXPORT_NAME ${export_name}
    # The installed libraries find each other beside themselves, and MLIR and
    # LLVM where they were linked from.
    INSTALL_RPATH "$ORIGIN"
    INSTALL_RPATH_USE_LINK_PATH ON)
  add_library(SVTransforms::${export_name} ALIAS ${target})
  install(TARGETS ${target} EXPORT SVTransformsTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      COMPONENT SVTransforms NAMELINK_COMPONENT SVTransformsDevelopment
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
      COMPONENT SVTransformsDevelopment
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT SVTransforms)
endfunction()

# Installs the executable `target` to bin/, finding the project's libraries
# in the installed lib/.
function(svt_install_tool target)
  svt_target_defaults(${target})
  set_target_properties(${target} PROPERTIES
    INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}"
    INSTALL_RPATH_USE_LINK_PATH ON)
  install(TARGETS ${target} EXPORT SVTransformsTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT SVTransforms)
endfunction()

# Installs the headers of `source_dir` (*.h, *.td) and the generated ones of
# `binary_dir` (*.h, *.inc) into include/.
function(svt_install_headers source_dir binary_dir)
  install(DIRECTORY ${source_dir}/ ${binary_dir}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT SVTransformsDevelopment
    FILES_MATCHING PATTERN "*.h" PATTERN "*.inc" PATTERN "*.td"
    PATTERN "CMakeFiles" EXCLUDE)
endfunction()

# The package files: SVTransformsConfig.cmake with its version file and the
# exported targets, and the pkg-config files svtransforms.pc and, with the
# emitter and the C API, svtransforms-verilog.pc and svtransforms-capi.pc.
function(svt_install_package)
  install(EXPORT SVTransformsTargets
    NAMESPACE SVTransforms::
    DESTINATION ${SVT_INSTALL_CMAKEDIR}
    COMPONENT SVTransformsDevelopment)

  configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/SVTransformsConfig.cmake.in
    ${PROJECT_BINARY_DIR}/cmake/SVTransformsConfig.cmake
    INSTALL_DESTINATION ${SVT_INSTALL_CMAKEDIR})
  write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/cmake/SVTransformsConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMinorVersion)
  install(FILES
    ${PROJECT_BINARY_DIR}/cmake/SVTransformsConfig.cmake
    ${PROJECT_BINARY_DIR}/cmake/SVTransformsConfigVersion.cmake
    DESTINATION ${SVT_INSTALL_CMAKEDIR}
    COMPONENT SVTransformsDevelopment)

  # pkg-config has no notion of MLIR; the file names its include and library
  # directories directly. The prefix is found from the file's own place, so
  # the installed tree may move.
  file(RELATIVE_PATH SVT_PC_PREFIX
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
    ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" SVT_PC_PREFIX "${SVT_PC_PREFIX}")
  set(SVT_PC_DEFINITIONS ${LLVM_DEFINITIONS})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/svtransforms.pc.in
    ${PROJECT_BINARY_DIR}/cmake/svtransforms.pc @ONLY)
  set(pc_files ${PROJECT_BINARY_DIR}/cmake/svtransforms.pc)
  # The emitter has a file of its own, so that only its users link it.
  if(TARGET SVTransformsVerilog)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/svtransforms-verilog.pc.in
      ${PROJECT_BINARY_DIR}/cmake/svtransforms-verilog.pc @ONLY)
    list(APPEND pc_files ${PROJECT_BINARY_DIR}/cmake/svtransforms-verilog.pc)
  endif()
  # So has the C API.
  if(TARGET SVTransformsCAPI)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/svtransforms-capi.pc.in
      ${PROJECT_BINARY_DIR}/cmake/svtransforms-capi.pc @ONLY)
    list(APPEND pc_files ${PROJECT_BINARY_DIR}/cmake/svtransforms-capi.pc)
  endif()
  install(FILES ${pc_files}
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT SVTransformsDevelopment)
endfunction()
