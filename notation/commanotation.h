#pragma once
// Generators written with commas, as other systems write them.
#include <string>
#include <string_view>

namespace zyk {

// Inside brackets every comma, with the blanks around it, becomes one blank:
// "(1, 12)(3, 10, 11)" reads "(1 12)(3 10 11)". Text outside brackets and
// text without commas stay as they are.
std::string RewriteCommaNotation(std::string_view text);

}  // namespace zyk
