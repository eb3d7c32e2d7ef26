# Builds examples/host/ as a host project would and checks what it prints.
#   cmake -DMODE=<mode> -DSVT_...=... -P host-example.cmake
# MODE is one of
#   install       installs the build tree SVT_BINARY_DIR, and moves it to
#                 SVT_PREFIX
#   package       builds the host against that package with find_package
#   pkg-config    compiles the host with the flags of its svtransforms.pc
#   subdirectory  builds the host with SVT_SOURCE_DIR added by add_subdirectory,
#                 and a probe that runs the passes with LLVM's statistics on
#   c-package     builds examples/c-host/ (C, through the C API) against the
#                 package with find_package
#   c-pkg-config  compiles the C host with the flags of svtransforms-capi.pc
# Each host then runs on examples/design.mlir, once with the pipeline it
# builds from the creation functions and once with a textual pipeline, and
# FileCheck checks both outputs against host-output.check.

cmake_minimum_required(VERSION 3.20)

# Runs a command, echoing it; a failure ends the test.
function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ECHO STDOUT RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed with ${status}: ${ARGN}")
  endif()
endfunction()

# Runs `host` on the example design both ways and checks its output.
function(check_host host)
  set(design ${SVT_SOURCE_DIR}/examples/design.mlir)
  set(checks ${SVT_SOURCE_DIR}/test/Host/host-output.check)
  set(output ${SVT_WORK_DIR}/${MODE}.out)
  run(${host} ${design} OUTPUT_FILE ${output})
  run(${SVT_FILECHECK} ${checks} --input-file ${output}
      --check-prefixes=CHECK,RECOMMENDED)
  run(${host} ${design}
      "hw-stub-external-modules,hw.module(hw-cleanup)"
      OUTPUT_FILE ${output})
  run(${SVT_FILECHECK} ${checks} --input-file ${output}
      --check-prefixes=CHECK,TEXTUAL)
endfunction()

set(example ${SVT_SOURCE_DIR}/examples/host)
set(build ${SVT_WORK_DIR}/${MODE})
set(configure ${CMAKE_COMMAND} -G ${SVT_GENERATOR} -S ${example} -B ${build}
    -DCMAKE_CXX_COMPILER=${SVT_CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${SVT_CXX_FLAGS}")

if(MODE STREQUAL "install")
  # Installed elsewhere and then moved: nothing in the tree may depend on
  # the prefix it was installed to.
  file(REMOVE_RECURSE ${SVT_PREFIX} ${SVT_PREFIX}-staging)
  run(${CMAKE_COMMAND} --install ${SVT_BINARY_DIR}
      --prefix ${SVT_PREFIX}-staging)
  file(RENAME ${SVT_PREFIX}-staging ${SVT_PREFIX})
  # The installed tools find the installed libraries; svt-opt names the
  # version.
  if(EXISTS ${SVT_PREFIX}/bin/svt-translate)
    run(${SVT_PREFIX}/bin/svt-translate --help OUTPUT_QUIET)
  endif()
  # The reducer and the language server come with the package.
  foreach(tool svt-reduce svt-lsp-server)
    run(${SVT_PREFIX}/bin/${tool} --help OUTPUT_QUIET)
  endforeach()
  execute_process(COMMAND ${SVT_PREFIX}/bin/svt-opt --version
                  OUTPUT_VARIABLE version ERROR_VARIABLE version)
  if(NOT version MATCHES "SVTransforms version ${SVT_VERSION}\n")
    message(FATAL_ERROR "the installed svt-opt --version printed:\n${version}")
  endif()
elseif(MODE STREQUAL "package")
  # Nothing but the prefix tells CMake where the package is.
  run(${configure} -DCMAKE_PREFIX_PATH=${SVT_PREFIX})
  file(STRINGS ${build}/CMakeCache.txt found REGEX "^SVTransforms_DIR:")
  if(NOT found MATCHES "=${SVT_PREFIX}/")
    message(FATAL_ERROR "the host found another package: ${found}")
  endif()
  run(${CMAKE_COMMAND} --build ${build})
  check_host(${build}/svt-host)
elseif(MODE STREQUAL "pkg-config")
  if(NOT SVT_PKG_CONFIG)
    message("pkg-config is not installed")
    return()
  endif()
  file(GLOB pcdir ${SVT_PREFIX}/lib*/pkgconfig ${SVT_PREFIX}/lib/*/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "${pcdir}")
  execute_process(COMMAND ${SVT_PKG_CONFIG} --cflags --libs svtransforms
                  OUTPUT_VARIABLE flags RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config found no svtransforms in ${pcdir}")
  endif()
  # The emitter's file adds its library to the package's.
  execute_process(COMMAND ${SVT_PKG_CONFIG} --libs svtransforms-verilog
                  OUTPUT_VARIABLE verilog_flags RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT verilog_flags MATCHES
     "-lSVTransformsVerilog.*-lSVTransforms ")
    message(FATAL_ERROR "svtransforms-verilog.pc gives: ${verilog_flags}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(extra UNIX_COMMAND "${SVT_CXX_FLAGS}")
  file(MAKE_DIRECTORY ${build})
  run(${SVT_CXX_COMPILER} ${extra} ${example}/main.cpp ${flags}
      -o ${build}/svt-host)
  check_host(${build}/svt-host)
elseif(MODE STREQUAL "c-package")
  # examples/c-host/, a C program, against the same package.
  set(build ${SVT_WORK_DIR}/${MODE})
  run(${CMAKE_COMMAND} -G ${SVT_GENERATOR} -S ${SVT_SOURCE_DIR}/examples/c-host
      -B ${build} -DCMAKE_C_COMPILER=${SVT_C_COMPILER}
      "-DCMAKE_C_FLAGS=${SVT_CXX_FLAGS}" -DCMAKE_PREFIX_PATH=${SVT_PREFIX})
  run(${CMAKE_COMMAND} --build ${build})
  check_host(${build}/svt-c-host)
elseif(MODE STREQUAL "c-pkg-config")
  # The C host compiled by the C compiler with svtransforms-capi.pc's flags.
  if(NOT SVT_PKG_CONFIG)
    message("pkg-config is not installed")
    return()
  endif()
  file(GLOB pcdir ${SVT_PREFIX}/lib*/pkgconfig ${SVT_PREFIX}/lib/*/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "${pcdir}")
  execute_process(COMMAND ${SVT_PKG_CONFIG} --cflags --libs svtransforms-capi
                  OUTPUT_VARIABLE flags RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config found no svtransforms-capi in ${pcdir}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(extra UNIX_COMMAND "${SVT_CXX_FLAGS}")
  file(MAKE_DIRECTORY ${build})
  run(${SVT_C_COMPILER} ${extra} -std=c99 -Wall -Werror
      ${SVT_SOURCE_DIR}/examples/c-host/main.c ${flags} -o ${build}/svt-c-host)
  check_host(${build}/svt-c-host)
elseif(MODE STREQUAL "subdirectory")
  # test/Host/subdirectory/ adds examples/host/ and a statistics probe.
  set(configure ${CMAKE_COMMAND} -G ${SVT_GENERATOR}
      -S ${SVT_SOURCE_DIR}/test/Host/subdirectory -B ${build}
      -DCMAKE_CXX_COMPILER=${SVT_CXX_COMPILER}
      "-DCMAKE_CXX_FLAGS=${SVT_CXX_FLAGS}"
      -DSVTRANSFORMS_SOURCE_DIR=${SVT_SOURCE_DIR})
  run(${configure})
  run(${CMAKE_COMMAND} --build ${build} --target svt-host statistics-probe)
  check_host(${build}/host/svt-host)
  run(${build}/statistics-probe ${SVT_SOURCE_DIR}/examples/design.mlir
      OUTPUT_VARIABLE probe)
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
