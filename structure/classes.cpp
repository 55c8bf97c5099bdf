/*
 * Splits a subgroup into orbits under conjugation and derives from each orbit the facts kept for
 * its class. ConjugacyClasses has to run first: ClassEquation and ClassNumbers only read the list
 * it returns. Both the partner links and ClassNumbers number a class by its position in that list
 * plus one.
 */
#include "structure/classes.h"

#include <algorithm>
#include <functional>
#include <map>

namespace zyk {

// Follows each point not yet seen round its cycle. Fixed points are walked too but not recorded,
// so (1 2 3)(4 5) gives 3, 2 and the identity gives an empty list.
std::vector<int32_t> CycleType(const BaseGroup &G, int32_t k) {
    const uint8_t *images = G.ElemPerm.Row(k);
    bool seen[256] = {};  // points have at most two digits
    std::vector<int32_t> type;
    for (int32_t s = 1; s <= G.PGrad; ++s) {
        int32_t length = 0;
        for (int32_t p = s; !seen[p]; p = images[p]) {
            seen[p] = true;
            ++length;
        }
        if (length >= 2) type.push_back(length);
    }
    std::sort(type.begin(), type.end(), std::greater<>());
    return type;
}

std::vector<ConjugacyClass> ConjugacyClasses(const BaseGroup &G, const Subgroup &H) {
    std::vector<ConjugacyClass> classes;
    ElementSet done(G.OrdG);
    // Elements ascending: each new orbit starts at its smallest element.
    for (int32_t x : H.elements) {
        if (done.contains(x)) continue;
        ConjugacyClass c;
        c.rep = x;
        c.members.push_back(x);
        done.insert(x);
        // The member list is also the queue, hence the index: push_back may move the storage.
        // Generators alone suffice, as in a finite group their inverses are powers of them.
        for (size_t i = 0; i < c.members.size(); ++i) {
            for (int32_t h : H.generators) {
                const int32_t y = Conj(G, c.members[i], h);
                if (done.contains(y)) continue;
                done.insert(y);
                c.members.push_back(y);
            }
        }
        std::sort(c.members.begin(), c.members.end());
        c.size = static_cast<int32_t>(c.members.size());
        c.order = G.ElemOrd[static_cast<size_t>(x)];
        // Exact by orbit and stabiliser, because the members are the whole orbit of x under H.
        c.centraliser = H.order() / c.size;
        c.cycleType = CycleType(G, x);
        classes.push_back(std::move(c));
    }
    std::map<std::vector<int32_t>, std::vector<int32_t>> byType;
    for (size_t i = 0; i < classes.size(); ++i) byType[classes[i].cycleType].push_back(static_cast<int32_t>(i) + 1);
    for (const auto &[type, numbers] : byType) {
        if (numbers.size() < 2) continue;
        for (size_t j = 0; j < numbers.size(); ++j) {
            ConjugacyClass &c = classes[static_cast<size_t>(numbers[j] - 1)];
            c.cycleTypeCount = static_cast<int32_t>(numbers.size());
            // A ring through the classes of one type: numbers 2, 5, 7 link 2 to 5, 5 to 7 and 7
            // back to 2.
            c.cycleTypePartner = numbers[(j + 1) % numbers.size()];
        }
    }
    return classes;
}

std::string ClassEquation(const std::vector<ConjugacyClass> &classes) {
    int64_t total = 0;
    std::vector<int32_t> terms;
    for (const ConjugacyClass &c : classes) {
        total += c.size;
        if (c.size == 1) terms.push_back(1);
    }
    for (const ConjugacyClass &c : classes)
        if (c.size > 1) terms.push_back(c.size);
    std::string text = std::to_string(total) + " =";
    for (size_t i = 0; i < terms.size(); ++i) text += (i == 0 ? " " : " + ") + std::to_string(terms[i]);
    return text;
}

std::vector<int32_t> ClassNumbers(const BaseGroup &G, const std::vector<ConjugacyClass> &classes) {
    std::vector<int32_t> number(static_cast<size_t>(G.OrdG) + 1, 0);
    for (size_t i = 0; i < classes.size(); ++i)
        for (int32_t k : classes[i].members) number[static_cast<size_t>(k)] = static_cast<int32_t>(i) + 1;
    return number;
}

}  // namespace zyk
