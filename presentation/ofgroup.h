#pragma once
// A presentation of G on its generators: relators that G's generators
// satisfy, chosen short and few, and checked by coset enumeration to define
// a group of order |G| (which then is G, since G is a quotient of it).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "group/workspace.h"
#include "presentation/word.h"

namespace zyk {

struct GroupPresentation {
    std::vector<std::string> generators;  // a, b, c, ... for G's generators in their order
    std::vector<int32_t> elements;        // the element number of each generator (G.GenRow)
    std::vector<Word> relators;
    bool checked = false;  // the enumeration gave |G|
    bool complete = true;  // false when the stop check ended the search
    int64_t length = 0;    // total length of the relators

    std::string Text() const { return PresentationText(generators, relators); }
    std::string Latex() const { return PresentationLatex(generators, relators); }
    std::string Gap() const { return PresentationGap(generators, relators); }
};

// The generators are G's effective generators (GenRow); at most 26.
GroupPresentation PresentationOfGroup(const BaseGroup &G, const std::function<bool()> &stop = {});

// The element of G a word in G's generators stands for (x then y).
int32_t EvaluateWord(const BaseGroup &G, const std::vector<int32_t> &generators, const Word &w);

}  // namespace zyk
