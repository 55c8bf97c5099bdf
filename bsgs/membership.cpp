/*
 * Decides membership by sifting the images through the chain; only for a member, and only when
 * tables are given, is a word looked up, folded into runs and measured.
 */
#include "bsgs/membership.h"

#include <cstdlib>

namespace zyk::bsgs {

Membership TestMembership(const StabChain &chain, const WordTables *words, const ImageArray &images) {
    Membership m;
    m.member = chain.Contains(images);
    if (!m.member || words == nullptr) return m;
    // WordOf has evaluated the word back to the permutation.
    const std::optional<Word> word = words->WordOf(FromImages(images));
    if (!word) {
        m.wordMissing = true;
        return m;
    }
    m.word = Runs(*word);
    for (const auto &[gen, exponent] : m.word) m.length += std::abs(exponent);
    return m;
}

}  // namespace zyk::bsgs
