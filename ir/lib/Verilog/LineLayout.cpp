//===- LineLayout.cpp - keep the printed lines to their maximum length ----===//
//
// The module printer marks in its text where a line may be broken: groups
// (the operands of an operator, the elements of a concatenation) and the
// places between their parts, where the text holds a space. A line that fits
// is printed without the marks. A longer one is broken at its outermost
// groups first: a group of operands puts each operand after the first on a
// line of its own, starting with its operator, under the group's first
// column; a group of elements (`fill`), and a group of operands that are
// all plain, puts as many parts on each line as fit. A part that still does not
// fit is broken at its own groups, indented further, which shows the nesting; a
// single token longer than the limit stays whole. A trailing comment that no
// longer fits on the statement's last line goes on a line of its own in front
// of the statement.
//
//===----------------------------------------------------------------------===//

#include "VerilogInternals.h"

#include <vector>

using namespace trelvo;
using namespace trelvo::verilog::detail;
using llvm::StringRef;

namespace {

/// One part of a marked line.
struct Node {
  enum Kind : uint8_t { Text, Group, Break };
  Kind kind;
  /// A group broken only where its parts do not fit.
  bool fill = false;
  /// The text of a `Text` node.
  StringRef text;
  /// The parts of a `Group`, in order.
  std::vector<unsigned> children;
  /// The width of the node printed on one line.
  unsigned width = 0;
};

/// Lays out one marked line that does not fit.
class LongLine {
public:
  LongLine(unsigned limit, std::string &out) : limit(limit), out(out) {}

  /// Lays out `code`, the line without its trailing comment.
  void run(StringRef code) {
    size_t indent = code.find_first_not_of(' ');
    baseIndent = indent == StringRef::npos ? 0 : indent;
    unsigned root = parse(code);
    col = 0;
    emitChildren(nodes[root].children, 0, 0);
  }

private:
  unsigned addNode(Node::Kind kind) {
    nodes.emplace_back();
    nodes.back().kind = kind;
    return nodes.size() - 1;
  }

  /// Parses `text` up to the end of the current group, consuming it.
  unsigned parse(StringRef &text, bool fill = false) {
    unsigned group = addNode(Node::Group);
    nodes[group].fill = fill;
    while (!text.empty()) {
      char c = text.front();
      if (c == mark::end) {
        text = text.drop_front();
        break;
      }
      unsigned child;
      if (c == mark::group || c == mark::fill) {
        text = text.drop_front();
        child = parse(text, c == mark::fill);
      } else if (c == mark::breakHere) {
        text = text.drop_front();
        child = addNode(Node::Break);
        nodes[child].width = 1;
      } else {
        size_t end = text.find_first_of(mark::all);
        child = addNode(Node::Text);
        nodes[child].text = text.take_front(end);
        nodes[child].width = nodes[child].text.size();
        text = text.drop_front(nodes[child].text.size());
      }
      nodes[group].children.push_back(child);
      nodes[group].width += nodes[child].width;
    }
    return group;
  }

  /// Whether the broken `group` fills its lines: a group marked so, and
  /// one whose parts are all flat (a chain of names joined by one
  /// operator reads best that way).
  bool fills(const Node &group) const {
    return group.fill || llvm::none_of(group.children, [&](unsigned child) {
             return nodes[child].kind == Node::Group;
           });
  }

  void newLine(unsigned align) {
    out += '\n';
    out.append(align, ' ');
    col = align;
  }

  void emitFlat(unsigned index) {
    const Node &node = nodes[index];
    if (node.kind == Node::Text)
      out += node.text;
    else if (node.kind == Node::Break)
      out += ' ';
    else
      for (unsigned child : node.children)
        emitFlat(child);
    col += node.width;
  }

  /// Prints `children[first, last)`, followed on the line by `trail`
  /// columns of other text, breaking groups among them as needed.
  void emitSequence(const std::vector<unsigned> &children, size_t first,
                    size_t last, unsigned trail, unsigned depth) {
    // The width that follows each part on its line.
    unsigned following = trail;
    std::vector<unsigned> trails(last - first);
    for (size_t i = last; i-- > first;) {
      trails[i - first] = following;
      following += nodes[children[i]].width;
    }
    for (size_t i = first; i != last; ++i)
      emit(children[i], trails[i - first], depth);
  }

  void emit(unsigned index, unsigned trail, unsigned depth) {
    const Node &node = nodes[index];
    if (node.kind != Node::Group || col + node.width + trail <= limit) {
      emitFlat(index);
      return;
    }
    // Broken lines start under the group's first column, unless that lies
    // so far right that little room is left: then a fixed indent deeper
    // than the line's own, by nesting depth.
    unsigned align = col;
    if (align > limit / 2)
      align = std::min(align, baseIndent + 4 + 2 * depth);
    const std::vector<unsigned> &children = node.children;
    // The parts between breaks.
    std::vector<std::pair<size_t, size_t>> segments;
    size_t start = 0;
    for (size_t i = 0; i != children.size(); ++i)
      if (nodes[children[i]].kind == Node::Break) {
        segments.push_back({start, i});
        start = i + 1;
      }
    segments.push_back({start, children.size()});
    if (segments.size() == 1) {
      emitChildren(children, trail, depth + 1);
      return;
    }
    for (size_t k = 0; k != segments.size(); ++k) {
      auto [first, last] = segments[k];
      unsigned segmentTrail = k + 1 == segments.size() ? trail : 0;
      if (k != 0) {
        unsigned width = segmentTrail;
        for (size_t i = first; i != last; ++i)
          width += nodes[children[i]].width;
        if (fills(node) && col + 1 + width <= limit) {
          out += ' ';
          ++col;
        } else {
          newLine(align);
        }
      }
      emitSequence(children, first, last, segmentTrail, depth + 1);
    }
  }

  void emitChildren(const std::vector<unsigned> &children, unsigned trail,
                    unsigned depth) {
    emitSequence(children, 0, children.size(), trail, depth);
  }

  unsigned limit;
  std::string &out;
  std::vector<Node> nodes;
  unsigned col = 0;
  unsigned baseIndent = 0;
};

} // namespace

/// Appends `text` without its marks to `out`.
static void appendUnmarked(StringRef text, std::string &out) {
  while (!text.empty()) {
    size_t end = text.find_first_of(mark::all);
    out += text.take_front(end);
    if (end == StringRef::npos)
      return;
    if (text[end] == mark::breakHere)
      out += ' ';
    text = text.drop_front(end + 1);
  }
}

size_t verilog::detail::getFlatWidth(StringRef text) {
  size_t width = 0;
  for (char c : text)
    if (c == mark::breakHere || !StringRef(mark::all).contains(c))
      ++width;
  return width;
}

/// Lays out one line of marked text into `out`, with its line break.
static void layoutLine(StringRef line, unsigned limit, std::string &out) {
  if (!line.empty() && line.front() == mark::raw) {
    appendUnmarked(line.drop_front(), out);
    out += '\n';
    return;
  }
  auto [code, comment] = line.split(mark::comment);
  size_t indent = code.find_first_not_of(' ');
  size_t width = getFlatWidth(code);
  std::string laidOut;
  if (width <= limit) {
    appendUnmarked(code, laidOut);
  } else {
    LongLine(limit, laidOut).run(code);
  }
  if (!comment.empty()) {
    size_t lastLine = laidOut.size() - (laidOut.rfind('\n') + 1);
    if (lastLine + 1 + comment.size() <= limit) {
      laidOut += ' ';
      laidOut += comment;
    } else {
      out.append(indent == StringRef::npos ? 0 : indent, ' ');
      out += comment;
      out += '\n';
    }
  }
  out += laidOut;
  out += '\n';
}

std::string verilog::detail::removeMarks(StringRef text) {
  std::string out;
  out.reserve(text.size());
  appendUnmarked(text, out);
  return out;
}

void verilog::detail::layoutLines(StringRef text, unsigned limit,
                                  llvm::raw_ostream &os) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    size_t end = text.find('\n');
    StringRef line = text.take_front(end);
    text = end == StringRef::npos ? StringRef() : text.drop_front(end + 1);
    // Most lines hold no mark at all.
    if (line.find_first_of(mark::all) == StringRef::npos) {
      out += line;
      out += '\n';
      continue;
    }
    layoutLine(line, limit, out);
  }
  os << out;
}
