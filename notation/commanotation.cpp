/*
 * Copies the text in one pass and tracks bracket depth, so that just the commas inside brackets
 * are replaced.
 */
#include "notation/commanotation.h"

namespace zyk {

std::string RewriteCommaNotation(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        // A surplus ")" leaves depth at 0, so the next "(" still opens a bracket.
        if (c == ')' && depth > 0) --depth;
        if (c != ',' || depth == 0) {
            out += c;
            continue;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        // Blanks on both sides are gone by now, so "(1 , 12)" gives "(1 12)".
        out += ' ';
    }
    return out;
}

}  // namespace zyk
