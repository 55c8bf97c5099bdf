/*
 * Counts colourings up to symmetry in exact GMP arithmetic. Burnside reduces each conjugacy class
 * to the cycle lengths of its representative, and CycleIndex merges rows of equal cycle type into
 * monomials with rational coefficients. Those monomials then feed the two counts, one for a number
 * of colours and one for fixed points per colour, and the formula texts. ColouringText works from
 * the table instead and does its own sum. Nothing is kept between calls, so the only order is
 * table, then index, then count.
 */
#include "action/counting.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "action/orbits.h"

namespace zyk {

namespace {

// Both arguments must be >= 0, since the casts would turn a negative one into a huge unsigned
// number. GMP takes 0^0 as 1.
mpz_class power(int32_t base, int32_t exponent) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), static_cast<unsigned long>(base), static_cast<unsigned long>(exponent));
    return r;
}

// Pascal's triangle up to n.
std::vector<std::vector<mpz_class>> binomials(int32_t n) {
    std::vector<std::vector<mpz_class>> c(static_cast<size_t>(n) + 1);
    for (size_t m = 0; m < c.size(); ++m) {
        c[m].resize(m + 1);
        c[m][0] = c[m][m] = 1;
        for (size_t k = 1; k < m; ++k) c[m][k] = c[m - 1][k - 1] + c[m - 1][k];
    }
    return c;
}

// In how many ways the cycles of one cycle type can be coloured so that
// colour j covers counts[j] points: the coefficient of x1^c1 ··· xm^cm in
// the product of (x1^i + … + xm^i)^(e_i). Colour by colour, the state is the
// number of cycles of each length still uncoloured.
mpz_class colourCycles(const std::vector<int32_t> &exponents, const std::vector<int32_t> &counts,
                       const std::vector<std::vector<mpz_class>> &choose) {
    // A state packs the uncoloured cycles into one integer, a mixed-radix number with a digit
    // 0..e_i for each length that occurs. For exponents (2, 1) the strides are 1 and 3 and full is
    // 2 + 3 = 5. Counts {2, 2} then lead from 5 to state 3 (both fixed points used) or state 2
    // (the 2-cycle used), and from each to 0, giving 2.
    std::vector<int32_t> lengths, have;
    std::vector<uint64_t> stride;
    uint64_t full = 0, step = 1;
    for (size_t i = 0; i < exponents.size(); ++i) {
        if (exponents[i] == 0) continue;
        lengths.push_back(static_cast<int32_t>(i) + 1);
        have.push_back(exponents[i]);
        stride.push_back(step);
        full += static_cast<uint64_t>(exponents[i]) * step;
        step *= static_cast<uint64_t>(exponents[i]) + 1;
    }
    std::unordered_map<uint64_t, mpz_class> current{{full, 1}}, next;
    std::vector<int32_t> left(lengths.size());
    for (const int32_t c : counts) {
        // Results go to a second map because current is being iterated, and ways is a reference
        // into it.
        next.clear();
        for (const auto &[state, ways] : current) {
            for (size_t j = 0; j < lengths.size(); ++j)
                left[j] = static_cast<int32_t>(state / stride[j] % (static_cast<uint64_t>(have[j]) + 1));
            // Take d_j cycles of length lengths[j] for this colour, covering c points in all.
            std::function<void(size_t, int32_t, uint64_t, const mpz_class &)> take =
                [&](size_t j, int32_t rest, uint64_t to, const mpz_class &w) {
                    if (j == lengths.size()) {
                        // Different states and choices can meet in the same remainder, so their
                        // ways add up. A choice that leaves points of this colour uncovered is
                        // dropped.
                        if (rest == 0) next[to] += w;
                        return;
                    }
                    // Capping d at left[j] keeps the subtraction below from borrowing from the
                    // next digit of the state.
                    const int32_t most = std::min(left[j], rest / lengths[j]);
                    for (int32_t d = 0; d <= most; ++d)
                        take(j + 1, rest - d * lengths[j], to - static_cast<uint64_t>(d) * stride[j],
                             d == 0 ? w : mpz_class(w * choose[static_cast<size_t>(left[j])][static_cast<size_t>(d)]));
                };
            take(0, c, state, ways);
        }
        std::swap(current, next);
    }
    // State 0 means every cycle is coloured. It is absent when the cycles cannot fit the counts,
    // as with a single 2-cycle and counts {1, 1}.
    const auto done = current.find(0);
    return done == current.end() ? mpz_class(0) : done->second;
}

std::string monomialText(const std::vector<int32_t> &exponents, bool latex) {
    std::string t;
    for (size_t i = 0; i < exponents.size(); ++i) {
        if (exponents[i] == 0) continue;
        if (!t.empty()) t += ' ';
        const std::string index = std::to_string(i + 1), e = std::to_string(exponents[i]);
        if (latex) {
            t.append("a_{").append(index).append("}");
            if (exponents[i] > 1) t.append("^{").append(e).append("}");
        } else {
            t.append("a").append(index);
            if (exponents[i] > 1) t.append("^").append(e);
        }
    }
    return t;
}

std::string indexText(const std::vector<Monomial> &index, bool latex) {
    std::string t;
    for (const Monomial &m : index) {
        if (!t.empty()) t += " + ";
        // The tests against 1 need the coefficient in lowest terms, as CycleIndex delivers it.
        if (m.coefficient != 1) {
            if (latex && m.coefficient.get_den() != 1)
                t += "\\frac{" + m.coefficient.get_num().get_str() + "}{" + m.coefficient.get_den().get_str() + "} ";
            else
                t += m.coefficient.get_str() + " ";
        }
        const std::string monomial = monomialText(m.exponents, latex);
        t += monomial.empty() ? "1" : monomial;
    }
    return t;
}

}  // namespace

// One representative per class is enough, because conjugate elements have the same cycle type; its
// row is weighted by the class size. The order is the sum of those sizes, so the classes must
// cover the whole group, without repeats.
BurnsideTable Burnside(const BaseGroup &G, const std::vector<ConjugacyClass> &classes) {
    BurnsideTable table;
    table.degree = G.PGrad;
    std::vector<bool> seen(static_cast<size_t>(G.PGrad) + 1);
    for (const ConjugacyClass &c : classes) {
        BurnsideRow row;
        row.rep = c.rep;
        row.size = c.size;
        row.cycles.assign(static_cast<size_t>(G.PGrad) + 1, 0);
        std::fill(seen.begin(), seen.end(), false);
        for (int32_t s = 1; s <= G.PGrad; ++s) {
            if (seen[static_cast<size_t>(s)]) continue;
            int32_t length = 0;
            // A permutation leads back to s, so the walk ends exactly when the cycle closes.
            for (int32_t p = s; !seen[static_cast<size_t>(p)]; p = PointImage(G, c.rep, p)) {
                seen[static_cast<size_t>(p)] = true;
                ++length;
            }
            ++row.cycles[static_cast<size_t>(length)];
            ++row.cycleCount;
        }
        row.fixed = G.PGrad >= 1 ? row.cycles[1] : 0;
        table.fixedSum += static_cast<int64_t>(row.size) * row.fixed;
        table.order += row.size;
        table.rows.push_back(std::move(row));
    }
    // The division leaves no remainder, by Burnside's lemma. For S(3) on 3 points: (1·3 + 3·1 +
    // 2·0) / 6 = 1.
    table.orbits = table.order > 0 ? table.fixedSum / table.order : 0;
    return table;
}

std::string CycleTypeText(const BurnsideRow &row) {
    std::string t;
    for (size_t i = 1; i < row.cycles.size(); ++i) {
        if (row.cycles[i] == 0) continue;
        if (!t.empty()) t += ' ';
        t += std::to_string(i) + "^" + std::to_string(row.cycles[i]);
    }
    return t;
}

std::vector<Monomial> CycleIndex(const BurnsideTable &table) {
    std::map<std::vector<int32_t>, mpq_class, std::greater<>> terms;
    for (const BurnsideRow &row : table.rows) {
        // Dropping slot 0 moves length i to exponents[i - 1]. The row needs at least that slot,
        // which Burnside always allocates.
        std::vector<int32_t> exponents(row.cycles.begin() + 1, row.cycles.end());
        terms[exponents] += mpq_class(row.size, table.order);
    }
    std::vector<Monomial> index;
    for (auto &[exponents, coefficient] : terms) {
        // Size over order is entered unreduced, so 3/24 becomes 1/8 only here.
        coefficient.canonicalize();
        index.push_back({coefficient, exponents});
    }
    return index;
}

std::string CycleIndexText(const std::vector<Monomial> &index) { return indexText(index, false); }
std::string CycleIndexLatex(const std::vector<Monomial> &index) { return indexText(index, true); }

mpz_class CountColourings(const std::vector<Monomial> &index, int32_t colours) {
    if (colours < 0) return 0;
    mpq_class sum = 0;
    for (const Monomial &m : index) {
        int32_t cycles = 0;
        for (const int32_t e : m.exponents) cycles += e;
        // With every a_i equal to k, a monomial is k to the number of cycles. For the cyclic group
        // on 3 points and k = 2: 1/3·8 + 2/3·2 = 4.
        sum += m.coefficient * power(colours, cycles);
    }
    sum.canonicalize();
    // Burnside: the sum is the number of orbits, a whole number.
    return sum.get_num();
}

WeightedCount CountWithWeights(const std::vector<Monomial> &index, const std::vector<int32_t> &counts) {
    WeightedCount r;
    int64_t total = 0;
    std::vector<int32_t> used;
    for (const int32_t c : counts) {
        if (c < 0) {
            r.error = WeightsError::Negative;
            return r;
        }
        total += c;
        // A colour without points can be placed in just one way, so leaving it out changes
        // nothing.
        if (c > 0) used.push_back(c);
    }
    const int64_t degree = index.empty() ? 0 : static_cast<int64_t>(index.front().exponents.size());
    if (total != degree) {
        r.error = WeightsError::WrongSum;
        return r;
    }
    // Large counts first: they leave the fewest ways open.
    std::sort(used.begin(), used.end(), std::greater<>());
    // Built once for all terms; row `degree` suffices, as no element has more cycles than points.
    const std::vector<std::vector<mpz_class>> choose = binomials(static_cast<int32_t>(degree));
    mpq_class sum = 0;
    for (const Monomial &m : index) sum += m.coefficient * colourCycles(m.exponents, used, choose);
    sum.canonicalize();
    r.count = sum.get_num();
    return r;
}

// Writes one term per class, so classes of equal cycle type stay separate here, unlike in
// CycleIndex.
std::string ColouringText(const BurnsideTable &table, int32_t colours) {
    std::string terms;
    mpz_class sum = 0;
    const std::string k = std::to_string(colours);
    for (const BurnsideRow &row : table.rows) {
        if (!terms.empty()) terms += " + ";
        terms += std::to_string(row.size) + "·" + k + "^" + std::to_string(row.cycleCount);
        sum += row.size * power(colours, row.cycleCount);
    }
    const mpz_class count = table.order > 0 ? mpz_class(sum / table.order) : mpz_class(0);
    return "Z(G) mit a_i = " + k + " für alle i: (" + terms + ") / " + std::to_string(table.order) + " = " +
           count.get_str();
}

// The substitution names every colour, but the monomial skips zero counts: {2, 0, 1} gives x1^i +
// x2^i + x3^i and x1^2 x3.
std::string WeightsText(const std::vector<int32_t> &counts, const WeightedCount &count) {
    std::string sum, monomial;
    for (size_t j = 0; j < counts.size(); ++j) {
        std::string x = "x";  // appended, not "x" + …: GCC 12 warns falsely (-Wrestrict)
        x += std::to_string(j + 1);
        if (j > 0) sum += " + ";
        sum += x;
        sum += "^i";
        if (counts[j] == 0) continue;
        if (!monomial.empty()) monomial += ' ';
        monomial += counts[j] == 1 ? x : x + "^" + std::to_string(counts[j]);
    }
    return "Z(G) mit a_i = " + sum + ": Koeffizient von " + monomial + " = " + count.count.get_str();
}

}  // namespace zyk
