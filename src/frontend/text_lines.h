#pragma once
// Long panel texts broken into lines: the text painter breaks lines only at "\n".
#include <string>
#include <string_view>

namespace yokus {

// Replaces blanks by line breaks so that no line holds more than `maxLetters` letters
// (UTF-8 letters, not bytes), where the words allow it: a longer word keeps a line of its
// own. Existing line breaks stay; runs of blanks at a break are dropped.
std::string BreakLines(std::string_view text, int maxLetters);

}  // namespace yokus
