#include "group/closure.h"

#include "group/workspace.h"

namespace zyk {

namespace {

class Closure {
public:
    Closure(int32_t degree, PermTable &perm, const LimitHandler &onLimit)
        : degree_(degree), perm_(perm), onLimit_(onLimit) {}

    ClosureResult Run(const std::vector<std::vector<int32_t>> &generators);

private:
    // Candidate "x then y": first x, then y.
    void compose(int32_t x, int32_t y) {
        const uint8_t *px = perm_.Row(x);
        const uint8_t *py = perm_.Row(y);
        uint8_t *out = perm_.Row(newRow_);
        for (int32_t p = 1; p <= degree_; ++p) out[p] = py[px[p]];
    }
    // True when the candidate was new and has been appended.
    bool findOrAppend();
    bool commutes(int32_t a, int32_t b) const;
    // Candidates "x then y" for x in xlo..xhi, y in ylo..yhi; false on a stop.
    bool multiplyBlock(int32_t xlo, int32_t xhi, int32_t ylo, int32_t yhi);
    // g, g², ... until a power is already listed; false on a stop.
    bool appendPowers(int32_t g);
    // The passes of one stage; false on a stop.
    bool closeStage(int32_t a, int32_t b, const std::vector<int32_t> &genRow, int32_t m);
    // True when each of the first m - 1 effective generators, applied
    // first, takes every row lo..hi to a listed element.
    bool closedUnderH(int32_t lo, int32_t hi, const std::vector<int32_t> &genRow, int32_t m);

    int32_t degree_;
    PermTable &perm_;
    const LimitHandler &onLimit_;
    int32_t elemCount_ = 1;
    int32_t newRow_ = 2;
    bool abort_ = false;
};

bool Closure::findOrAppend() {
    if (perm_.Find(newRow_) != 0) return false;
    perm_.Index(newRow_);
    elemCount_ = newRow_;
    ++newRow_;
    if (newRow_ > kMaxElem) {
        abort_ = true;
        onLimit_(Limit::Capacity);
    } else if (elemCount_ == kWarnAbove + 1) {
        if (onLimit_(Limit::Warning)) abort_ = true;
    }
    return true;
}

bool Closure::commutes(int32_t a, int32_t b) const {
    const uint8_t *pa = perm_.Row(a);
    const uint8_t *pb = perm_.Row(b);
    for (int32_t p = 1; p <= degree_ - 1; ++p)
        if (pb[pa[p]] != pa[pb[p]]) return false;
    return true;
}

bool Closure::closedUnderH(int32_t lo, int32_t hi, const std::vector<int32_t> &genRow, int32_t m) {
    for (int32_t y = lo; y <= hi; ++y) {
        for (int32_t i = 1; i < m; ++i) {
            compose(genRow[static_cast<size_t>(i)], y);
            if (perm_.Find(newRow_) == 0) return false;
        }
    }
    return true;
}

bool Closure::multiplyBlock(int32_t xlo, int32_t xhi, int32_t ylo, int32_t yhi) {
    for (int32_t x = xlo; x <= xhi; ++x) {
        for (int32_t y = ylo; y <= yhi; ++y) {
            compose(x, y);
            findOrAppend();
            if (abort_) return false;
        }
    }
    return true;
}

bool Closure::appendPowers(int32_t g) {
    bool appended = false;
    do {
        compose(g, elemCount_);
        appended = findOrAppend();
        if (abort_) return false;
    } while (appended);
    return true;
}

// Rows 1..a hold H, rows a+1..b the powers block of the new generator.
// Rows appended by step 2 wait for the powers block (step 1), rows appended
// by step 1 wait for H (step 2). The stage ends only when neither step has
// rows waiting: then every row has been multiplied by both kinds of
// generator, so the list is all of <H, g>.
// When a step appends nothing, the list is already closed under g, and only
// the rows waiting for H are open. If H's generators map them into the list,
// the list is closed under H as well, so the remaining steps would append
// nothing: the stage may end without running them, and no number changes.
bool Closure::closeStage(int32_t a, int32_t b, const std::vector<int32_t> &genRow, int32_t m) {
    const int32_t c = a + 1;
    int32_t s1lo = 2, s1hi = a, s2lo = c, s2hi = b;
    for (int32_t pass = 1; pass <= kMaxElem && (s1lo <= s1hi || s2lo <= s2hi); ++pass) {
        const int32_t before1 = elemCount_;
        if (!multiplyBlock(c, b, s1lo, s1hi)) return false;
        const int32_t d = s1hi + 1;
        const int32_t e = elemCount_;
        if (elemCount_ == before1 && closedUnderH(s2lo, s2hi, genRow, m)) break;

        const int32_t before2 = elemCount_;
        if (!multiplyBlock(2, a, s2lo, s2hi)) return false;
        if (elemCount_ == before2 && closedUnderH(d, e, genRow, m)) break;
        s1lo = e + 1;
        s1hi = elemCount_;
        s2lo = d;
        s2hi = e;
    }
    return true;
}

ClosureResult Closure::Run(const std::vector<std::vector<int32_t>> &generators) {
    ClosureResult r;
    r.GenRow.push_back(0);
    r.StageCount.push_back(0);
    uint8_t *identity = perm_.Row(1);
    for (int32_t p = 1; p <= degree_; ++p) identity[p] = static_cast<uint8_t>(p);
    perm_.Index(1);

    int32_t m = 0;
    auto finish = [&](bool complete) {
        r.complete = complete;
        r.ElemCount = elemCount_;
        r.EffGenCount = m;
        return r;
    };

    for (const std::vector<int32_t> &images : generators) {
        uint8_t *row = perm_.Row(newRow_);
        for (int32_t p = 1; p <= degree_; ++p) row[p] = static_cast<uint8_t>(images[static_cast<size_t>(p)]);
        const bool appended = findOrAppend();
        if (abort_) return finish(false);
        if (!appended) continue;  // already listed: the generator is redundant

        ++m;
        const int32_t g = elemCount_;
        r.GenRow.push_back(g);
        if (!appendPowers(g)) return finish(false);
        r.StageCount.push_back(elemCount_);
        if (m == 1) continue;

        for (int32_t k = 1; k < m; ++k) {
            if (!commutes(g, r.GenRow[static_cast<size_t>(k)])) {
                r.GenCommute = 1;
                break;
            }
        }
        const int32_t a = r.StageCount[static_cast<size_t>(m - 1)];
        if (!closeStage(a, elemCount_, r.GenRow, m)) return finish(false);
        r.StageCount[static_cast<size_t>(m)] = elemCount_;
    }
    return finish(true);
}

}  // namespace

ClosureResult GenerateClosure(const std::vector<std::vector<int32_t>> &generators, int32_t degree, PermTable &elements,
                              const LimitHandler &onLimit) {
    elements.Reset(degree, kMaxElem + 1);
    Closure closure(degree, elements, onLimit);
    return closure.Run(generators);
}

}  // namespace zyk
