#include "notation/cycleformat.h"

#include "platform/conversions.h"

namespace zyk {

std::string FormatHPD(std::vector<int32_t> &P, int32_t degree) {
    std::string result;
    for (int32_t s = 1; s <= degree; ++s) {
        if (P[static_cast<size_t>(s)] <= 0) continue;
        int32_t n = P[static_cast<size_t>(s)];
        P[static_cast<size_t>(s)] = -n;
        if (n == s) continue;
        std::string cycle = std::to_string(s) + " ";
        // The bound guards against an array that is not a permutation.
        for (int32_t guard = 0; n != s && guard < degree; ++guard) {
            if (n < 1 || n > degree || P[static_cast<size_t>(n)] < 0) break;
            cycle += std::to_string(n) + " ";
            int32_t t = P[static_cast<size_t>(n)];
            P[static_cast<size_t>(n)] = -t;
            n = t;
        }
        result += " ( " + cycle + ")";
    }
    return result.empty() ? "( 1 )" : result;
}

std::string FormatHPD(const uint8_t *images, int32_t degree) {
    std::string result;
    // Degrees are at most 99, so a small bitmap of visited points suffices.
    bool visited[256] = {};
    for (int32_t s = 1; s <= degree; ++s) {
        if (visited[s]) continue;
        visited[s] = true;
        int32_t n = images[s];
        if (n == s) continue;
        result += " ( ";
        result += std::to_string(s);
        result += ' ';
        while (n != s && !visited[n]) {
            visited[n] = true;
            result += std::to_string(n);
            result += ' ';
            n = images[n];
        }
        result += ')';
    }
    return result.empty() ? "( 1 )" : result;
}

std::string EncodeImageKey(const std::vector<int32_t> &P, int32_t degree) {
    std::string key;
    key.reserve(static_cast<size_t>(2 * degree));
    for (int32_t p = 1; p <= degree; ++p) {
        int32_t v = P[static_cast<size_t>(p)];
        if (v < 10) {
            key += ' ';
            key += static_cast<char>('0' + v);
        } else {
            key += std::to_string(v);
        }
    }
    return key;
}

void DecodeImageKey(std::string_view key, std::vector<int32_t> &P, int32_t degree) {
    for (int32_t p = 1; p <= degree; ++p) {
        const size_t first = static_cast<size_t>(2 * p - 2);
        std::string_view field;
        if (degree <= 9)
            field = first + 1 < key.size() ? key.substr(first + 1, 1) : std::string_view();
        else
            field = first < key.size() ? key.substr(first, 2) : std::string_view();
        P[static_cast<size_t>(p)] = Val(field).value;
    }
}

}  // namespace zyk
