/*
 * Looks up products and quotients in the tables of G and formats them; element numbers index
 * ElemHPD and ElemInv directly, so callers must pass valid ones.
 */
#include "operations/products.h"

namespace zyk {

std::string OperationLine(const BaseGroup &G, int32_t a, const std::string &op, int32_t b, int32_t c) {
    auto hpd = [&](int32_t k) -> const std::string & { return G.ElemHPD[static_cast<size_t>(k)]; };
    return "  " + std::to_string(a) + op + std::to_string(b) + "  =  " + hpd(a) + op + hpd(b) + "  =  " + hpd(c) +
           "  =  " + std::to_string(c);
}

int32_t Product(const BaseGroup &G, int32_t a, int32_t b) { return G.MulTab(a, b); }

// The inverse of b is itself an element number and becomes the left factor, so order matters.
int32_t LeftQuotient(const BaseGroup &G, int32_t a, int32_t b) {
    return G.MulTab(G.ElemInv[static_cast<size_t>(b)], a);
}

int32_t RightQuotient(const BaseGroup &G, int32_t a, int32_t b) {
    return G.MulTab(a, G.ElemInv[static_cast<size_t>(b)]);
}

}  // namespace zyk
