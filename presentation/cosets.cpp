#include "presentation/cosets.h"

#include <algorithm>
#include <deque>

namespace zyk {

namespace {

// The coset table: row c (from 1) holds, for each letter x, the coset c·x
// or 0 where it is not known yet. The table is kept consistent: c·x = d
// exactly when d·x⁻¹ = c. A coset found equal to a smaller one dies; its
// parent_ then points (perhaps through other dead ones) to the survivor.
class Enumerator {
public:
    Enumerator(int32_t generators, const std::vector<Word> &relators, const CosetOptions &options)
        : cols_(2 * generators), relators_(relators), options_(options) {
        const int64_t rowBytes = 4 * static_cast<int64_t>(cols_) + 4;
        limit_ = std::max<int64_t>(1, std::min(options.limit, kCosetMemory / rowBytes));
        // Address space only: rows are written as cosets are defined.
        table_.reserve(static_cast<size_t>(limit_ + 1) * static_cast<size_t>(cols_));
        parent_.reserve(static_cast<size_t>(limit_ + 1));
        NewRow();  // row 0, never used
        NewRow();  // coset 1, H itself
        alive_ = 1;
        defined_ = 1;
        for (const Word &r : relators_) margin_ += static_cast<int64_t>(r.size());
        margin_ += cols_;
        if (options_.strategy == CosetStrategy::Felsch) BuildConjugates();
    }

    CosetResult Run(const std::vector<Word> &subgroup) {
        CosetResult result;
        result.limit = limit_;
        for (const Word &w : subgroup) {
            ScanAndFill(1, w, true);
            if (stopped_) return Finish(result, CosetEnd::Stopped);
            if (full_) return Finish(result, CosetEnd::Limit);
        }
        const CosetEnd end = options_.strategy == CosetStrategy::Felsch ? Felsch() : Hlt();
        if (end != CosetEnd::Done) return Finish(result, end);
        result.index = alive_;
        result.permutations = Standardised();
        return Finish(result, CosetEnd::Done);
    }

private:
    int32_t &At(int64_t c, Letter x) { return table_[static_cast<size_t>(c * cols_ + x)]; }
    bool Alive(int64_t c) const { return parent_[static_cast<size_t>(c)] == c; }

    void NewRow() {
        const int64_t c = static_cast<int64_t>(parent_.size());
        parent_.push_back(static_cast<int32_t>(c));
        table_.resize(table_.size() + static_cast<size_t>(cols_), 0);
    }

    int64_t Top() const { return static_cast<int64_t>(parent_.size()) - 1; }

    bool Stop() {
        if (!stopped_ && options_.stop && options_.stop()) stopped_ = true;
        return stopped_;
    }

    void Report() {
        if (options_.progress) options_.progress(defined_, alive_);
    }

    // A new coset c·x, or none when the table is full.
    int32_t Define(int32_t c, Letter x) {
        if (Top() >= limit_) {
            full_ = true;
            return 0;
        }
        NewRow();
        const int32_t d = static_cast<int32_t>(Top());
        ++alive_;
        ++defined_;
        At(c, x) = d;
        At(d, Inverse(x)) = c;
        if (options_.strategy == CosetStrategy::Felsch) deductions_.push_back({c, x});
        if ((defined_ & 0xffff) == 0) Report();
        return d;
    }

    int32_t Rep(int32_t c) {
        int32_t r = c;
        while (parent_[static_cast<size_t>(r)] != r) r = parent_[static_cast<size_t>(r)];
        while (parent_[static_cast<size_t>(c)] != r) {
            const int32_t next = parent_[static_cast<size_t>(c)];
            parent_[static_cast<size_t>(c)] = r;
            c = next;
        }
        return r;
    }

    void Merge(int32_t a, int32_t b) {
        a = Rep(a);
        b = Rep(b);
        if (a == b) return;
        if (a > b) std::swap(a, b);
        parent_[static_cast<size_t>(b)] = a;
        --alive_;
        dying_.push_back(b);
    }

    // a and b are one coset: the larger dies, and what its row knew moves to
    // the survivor, which may show further cosets equal.
    void Coincidence(int32_t a, int32_t b) {
        Merge(a, b);
        for (size_t q = 0; q < dying_.size(); ++q) {
            if ((q & 0xffff) == 0xffff && Stop()) break;
            const int32_t e = dying_[q];
            for (Letter x = 0; x < cols_; ++x) {
                const int32_t f = At(e, x);
                if (f == 0) continue;
                At(f, Inverse(x)) = 0;
                const int32_t e1 = Rep(e), f1 = Rep(f);
                if (At(e1, x) != 0) {
                    Merge(f1, At(e1, x));
                } else if (At(f1, Inverse(x)) != 0) {
                    Merge(e1, At(f1, Inverse(x)));
                } else {
                    At(e1, x) = f1;
                    At(f1, Inverse(x)) = e1;
                    if (options_.strategy == CosetStrategy::Felsch) deductions_.push_back({e1, x});
                }
            }
        }
        dying_.clear();
    }

    // Traces w from c forwards and backwards. Where one letter is missing
    // between the two ends, it is a deduction; where the ends meet in
    // different cosets, a coincidence. With fill, missing letters are
    // defined until the trace closes; the caller made room for that.
    void ScanAndFill(int32_t c, const Word &w, bool fill) {
        ScanAndFill(c, w.data(), static_cast<int64_t>(w.size()), fill);
    }

    void ScanAndFill(int32_t c, const Letter *w, int64_t n, bool fill) {
        int32_t f = c, b = c;
        int64_t i = 0, j = n - 1;
        for (;;) {
            while (i <= j && At(f, w[i]) != 0) f = At(f, w[i++]);
            if (i > j) {
                if (f != b) Coincidence(f, b);
                return;
            }
            while (j >= i && At(b, Inverse(w[j])) != 0) b = At(b, Inverse(w[j--]));
            if (j < i) {
                Coincidence(f, b);
                return;
            }
            if (i == j) {
                const Letter x = w[i];
                At(f, x) = b;
                At(b, Inverse(x)) = f;
                if (options_.strategy == CosetStrategy::Felsch) deductions_.push_back({f, x});
                return;
            }
            if (!fill || Define(f, w[i]) == 0) return;
        }
    }

    // Renumbers the living cosets 1, 2, ... in their order and drops the
    // dead rows; `keep` is mapped along (to the next living one if dead).
    void Compress(int64_t &keep) {
        std::vector<int32_t> number(parent_.size(), 0);
        int32_t n = 0;
        int64_t newKeep = -1;
        for (int64_t c = 1; c <= Top(); ++c) {
            if (c >= keep && newKeep < 0 && Alive(c)) newKeep = n + 1;
            if (Alive(c)) number[static_cast<size_t>(c)] = ++n;
        }
        for (int64_t c = 1; c <= Top(); ++c) {
            if (!Alive(c)) continue;
            const int64_t to = number[static_cast<size_t>(c)];
            for (Letter x = 0; x < cols_; ++x) {
                const int32_t d = At(c, x);
                At(to, x) = d == 0 ? 0 : number[static_cast<size_t>(Rep(d))];
            }
        }
        parent_.resize(static_cast<size_t>(n) + 1);
        for (int32_t c = 0; c <= n; ++c) parent_[static_cast<size_t>(c)] = c;
        table_.resize((static_cast<size_t>(n) + 1) * static_cast<size_t>(cols_));
        keep = newKeep < 0 ? n + 1 : newKeep;
    }

    bool HasRoom(int64_t need) const { return Top() + need <= limit_; }

    // Before coset c is traced, when the table is nearly full: every coset
    // is traced without defining (the look-ahead), which may show many
    // equal, and the table is compressed. Not again before a good part of
    // the table was defined anew.
    bool RoomBefore(int64_t &c) {
        if (HasRoom(margin_) || defined_ < lookaheadAt_ + limit_ / 8) return true;
        lookaheadAt_ = defined_;
        for (int64_t d = 1; d <= Top(); ++d) {
            if ((d & 0xfff) == 0 && Stop()) return false;
            for (const Word &r : relators_) {
                if (!Alive(d)) break;
                ScanAndFill(static_cast<int32_t>(d), r, false);
                if (stopped_) return false;
            }
        }
        Compress(c);
        Report();
        return true;
    }

    CosetEnd Hlt() {
        for (int64_t c = 1; c <= Top(); ++c) {
            if (Stop()) return CosetEnd::Stopped;
            if (!Alive(c)) continue;
            if (!RoomBefore(c)) return CosetEnd::Stopped;
            if (c > Top()) break;
            const int32_t k = static_cast<int32_t>(c);
            for (const Word &r : relators_) {
                if (!Alive(k)) break;
                ScanAndFill(k, r, true);
                if (stopped_) return CosetEnd::Stopped;
                if (full_) return CosetEnd::Limit;
            }
            for (Letter x = 0; x < cols_ && Alive(k); ++x)
                if (At(k, x) == 0 && Define(k, x) == 0) return CosetEnd::Limit;
        }
        return CosetEnd::Done;
    }

    // For each letter x, the cyclic conjugates of the relators and of their
    // inverses that begin with x, as places in the doubled words.
    void BuildConjugates() {
        conjugates_.assign(static_cast<size_t>(cols_), {});
        for (const Word &r : relators_) {
            for (const Word &v : {r, InverseWord(r)}) {
                Word twice = v;
                twice.insert(twice.end(), v.begin(), v.end());
                doubled_.push_back(std::move(twice));
            }
        }
        for (const Word &twice : doubled_) {
            const size_t n = twice.size() / 2;
            // Rotations by a period of the word repeat earlier ones.
            size_t period = n;
            for (size_t p = 1; p < n; ++p)
                if (n % p == 0 && std::equal(twice.begin(), twice.begin() + static_cast<std::ptrdiff_t>(n),
                                             twice.begin() + static_cast<std::ptrdiff_t>(p))) {
                    period = p;
                    break;
                }
            for (size_t s = 0; s < period; ++s)
                conjugates_[static_cast<size_t>(twice[s])].push_back({twice.data() + s, static_cast<int64_t>(n)});
        }
    }

    // Every relator through a newly known edge c·x is traced from c.
    bool Deduce() {
        while (!deductions_.empty()) {
            const auto [c, x] = deductions_.back();
            deductions_.pop_back();
            if (!Alive(c)) continue;
            for (const auto &[w, n] : conjugates_[static_cast<size_t>(x)]) {
                if (!Alive(c)) break;
                ScanAndFill(c, w, n, false);
                if (stopped_) return false;
            }
        }
        return true;
    }

    // A full table that every relator closes at every coset; otherwise
    // what the trace found is drawn and the enumeration goes on.
    bool Closed() {
        const int64_t before = alive_;
        for (int64_t d = 1; d <= Top(); ++d)
            for (const Word &r : relators_) {
                if (!Alive(d)) break;
                ScanAndFill(static_cast<int32_t>(d), r, false);
            }
        return alive_ == before && deductions_.empty();
    }

    CosetEnd Felsch() {
        int64_t c = 1;
        Letter x = 0;
        int64_t steps = 0;
        for (;;) {
            if (!Deduce()) return CosetEnd::Stopped;
            if ((++steps & 0xff) == 0 && Stop()) return CosetEnd::Stopped;
            // Rows before c are full and stay full.
            while (c <= Top()) {
                if (!Alive(c)) {
                    ++c;
                    x = 0;
                } else if (At(c, x) == 0) {
                    break;
                } else if (++x == cols_) {
                    x = 0;
                    ++c;
                }
            }
            if (c > Top()) {
                if (Closed()) return CosetEnd::Done;
                c = 1;
                x = 0;
                continue;
            }
            if (!HasRoom(1)) {
                // Compressing for a handful of rows each time would not end.
                Compress(c);
                x = 0;
                if (!HasRoom(std::max<int64_t>(1, limit_ / 16))) return CosetEnd::Limit;
                continue;
            }
            Define(static_cast<int32_t>(c), x);
        }
    }

    // The finished table, renumbered in breadth-first order from coset 1.
    std::vector<std::vector<int32_t>> Standardised() {
        const int64_t n = alive_;
        std::vector<int32_t> number(parent_.size(), 0), order;
        order.reserve(static_cast<size_t>(n));
        number[1] = 1;
        order.push_back(1);
        for (size_t q = 0; q < order.size(); ++q)
            for (Letter x = 0; x < cols_; ++x) {
                const int32_t d = Rep(At(order[q], x));
                if (number[static_cast<size_t>(d)] == 0) {
                    order.push_back(d);
                    number[static_cast<size_t>(d)] = static_cast<int32_t>(order.size());
                }
            }
        std::vector<std::vector<int32_t>> perms(static_cast<size_t>(cols_ / 2),
                                                std::vector<int32_t>(static_cast<size_t>(n) + 1, 0));
        for (size_t q = 0; q < order.size(); ++q)
            for (int32_t g = 0; g < cols_ / 2; ++g)
                perms[static_cast<size_t>(g)][q + 1] =
                    number[static_cast<size_t>(Rep(At(order[q], GeneratorLetter(g))))];
        return perms;
    }

    CosetResult &Finish(CosetResult &result, CosetEnd end) {
        result.end = end;
        result.cosetsDefined = defined_;
        Report();
        return result;
    }

    int32_t cols_;
    const std::vector<Word> &relators_;
    const CosetOptions &options_;
    int64_t limit_ = 0;
    int64_t margin_ = 0;
    std::vector<int32_t> table_;
    std::vector<int32_t> parent_;
    std::vector<int32_t> dying_;
    std::vector<std::pair<int32_t, Letter>> deductions_;
    std::vector<Word> doubled_;
    std::vector<std::vector<std::pair<const Letter *, int64_t>>> conjugates_;
    int64_t alive_ = 0;
    int64_t defined_ = 0;
    int64_t lookaheadAt_ = -1;
    bool stopped_ = false;
    bool full_ = false;
};

}  // namespace

CosetResult EnumerateCosets(int32_t generators, const std::vector<Word> &relators, const std::vector<Word> &subgroup,
                            const CosetOptions &options) {
    std::vector<Word> rels;
    for (const Word &r : relators) {
        Word c = CyclicallyReduced(r);
        if (!c.empty()) rels.push_back(std::move(c));
    }
    std::vector<Word> subs;
    for (const Word &w : subgroup) {
        Word c = FreelyReduced(w);
        if (!c.empty()) subs.push_back(std::move(c));
    }
    // Shorter relators first: they close cosets sooner.
    std::stable_sort(rels.begin(), rels.end(), [](const Word &a, const Word &b) { return a.size() < b.size(); });
    Enumerator e(std::max(generators, 0), rels, options);
    return e.Run(subs);
}

std::string CosetEndText(const CosetResult &result) {
    switch (result.end) {
    case CosetEnd::Done: return {};
    case CosetEnd::Limit:
        return "nicht entschieden: mehr als " + std::to_string(result.limit) +
               " Nebenklassen definiert – die Gruppe ist vielleicht unendlich oder sehr groß";
    case CosetEnd::Stopped: return "nicht entschieden: abgebrochen";
    }
    return {};
}

}  // namespace zyk
