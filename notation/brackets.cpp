#include "notation/brackets.h"

#include <algorithm>
#include <string_view>

#include "notation/textaccess.h"

namespace zyk {

BracketScan ScanBrackets(const std::string &text) {
    BracketScan s;
    s.CurLen = static_cast<int32_t>(text.size());
    s.OpenPos.push_back(0);
    s.ClosePos.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') s.OpenPos.push_back(static_cast<int32_t>(i + 1));
        if (text[i] == ')') s.ClosePos.push_back(static_cast<int32_t>(i + 1));
    }
    s.OpenCount = static_cast<int32_t>(s.OpenPos.size() - 1);
    s.CloseCount = static_cast<int32_t>(s.ClosePos.size() - 1);
    s.OpenPos[0] = s.OpenCount;
    s.ClosePos[0] = s.CloseCount;
    return s;
}

namespace {

// One pass of blank insertions. The text so far is the finished front plus
// the unread rest of the source, so a blank inserted behind the front costs
// nothing extra; the passes insert in ascending order, so each character is
// copied once.
class BlankInserter {
public:
    BlankInserter(std::string_view source, size_t most) : src_(source) { out_.reserve(source.size() + most); }

    long size() const { return static_cast<long>(out_.size() + src_.size() - next_); }

    int at(long p) const {
        if (size() == 0) return kNoChar;
        const long i = std::max<long>(p, 1) - 1;
        if (i >= size()) return kNoChar;
        const size_t k = static_cast<size_t>(i);
        const char c = k < out_.size() ? out_[k] : src_[next_ + (k - out_.size())];
        return static_cast<unsigned char>(c);
    }

    void insertBlank(long p) {
        const size_t front = static_cast<size_t>(std::clamp<long>(p, 1, size() + 1) - 1);
        if (front < out_.size()) {
            // Only positions that lost step with the text can go backwards.
            out_.insert(front, 1, ' ');
            return;
        }
        const size_t take = front - out_.size();
        out_.append(src_.substr(next_, take));
        next_ += take;
        out_ += ' ';
    }

    std::string finish() {
        out_.append(src_.substr(next_));
        return std::move(out_);
    }

private:
    std::string_view src_;
    size_t next_ = 0;
    std::string out_;
};

// Every update of the positions adds 1 to a run of slots that ends at a
// fixed slot, so the adds are collected and applied once.
class SlotAdds {
public:
    explicit SlotAdds(const std::vector<int32_t> &pos)
        : last_(static_cast<long>(pos.size()) - 1), diff_(pos.size() + 1, 0) {}

    void add(long from, long to) {
        from = std::max<long>(from, 1);
        to = std::min(to, last_);
        if (from > to) return;
        ++diff_[static_cast<size_t>(from)];
        --diff_[static_cast<size_t>(to + 1)];
    }

    void applyTo(std::vector<int32_t> &pos) const {
        int32_t run = 0;
        for (long k = 1; k <= last_; ++k) {
            run += diff_[static_cast<size_t>(k)];
            pos[static_cast<size_t>(k)] += run;
        }
    }

private:
    long last_;
    std::vector<int32_t> diff_;
};

// Positions move by slot number, not by where the blank went: for brackets
// that do not alternate they drift away from the text, and the scan reports
// them so; the reference rewrite in tools/fuzz holds them to that.

void blankAfterOpen(std::string &text, std::vector<int32_t> &open, std::vector<int32_t> &close) {
    const long opens = open[0];
    BlankInserter t(text, static_cast<size_t>(opens));
    SlotAdds closeAdds(close);
    int32_t inserted = 0;
    for (long b = 1; b <= opens; ++b) {
        int32_t &p = open[static_cast<size_t>(b)];
        p += inserted;
        if (t.at(p) != '(' || t.at(p + 1) == ' ') continue;
        t.insertBlank(p + 1);
        ++inserted;
        closeAdds.add(b, b < opens ? close[0] : b);
    }
    closeAdds.applyTo(close);
    text = t.finish();
}

void blankBeforeClose(std::string &text, std::vector<int32_t> &open, std::vector<int32_t> &close) {
    const long closes = close[0];
    BlankInserter t(text, static_cast<size_t>(closes));
    SlotAdds openAdds(open);
    int32_t inserted = 0;
    for (long b = 1; b <= closes; ++b) {
        int32_t &p = close[static_cast<size_t>(b)];
        p += inserted;
        if (t.at(p) != ')' || t.at(p - 1) == ' ') continue;
        t.insertBlank(p);
        ++p;
        ++inserted;
        if (b < closes) openAdds.add(b + 1, open[0]);
    }
    openAdds.applyTo(open);
    text = t.finish();
}

void blankBetweenCycles(std::string &text, std::vector<int32_t> &open, std::vector<int32_t> &close) {
    const long opens = open[0];
    if (opens <= 1) return;
    BlankInserter t(text, static_cast<size_t>(opens));
    SlotAdds closeAdds(close);
    int32_t inserted = 0;
    for (long b = 2; b <= opens; ++b) {
        int32_t &p = open[static_cast<size_t>(b)];
        p += inserted;
        if (t.at(p) != '(' || t.at(p - 1) != ')') continue;
        t.insertBlank(p);
        ++p;
        ++inserted;
        closeAdds.add(b, opens);
    }
    closeAdds.applyTo(close);
    text = t.finish();
}

// A position moves down once for every dropped blank that stood before it.
void movePastDropped(const std::vector<int32_t> &gone, size_t length, std::vector<int32_t> &open,
                     std::vector<int32_t> &close) {
    std::vector<int32_t> before(length + 1, 0);  // dropped among the first s characters
    for (int32_t s : gone) ++before[static_cast<size_t>(s)];
    for (size_t s = 1; s <= length; ++s) before[s] += before[s - 1];
    auto moved = [&](int32_t v) {
        if (v < 2) return v;
        return v - before[static_cast<size_t>(std::min<long>(v - 1, static_cast<long>(length)))];
    };
    for (size_t k = 1; k < open.size(); ++k) open[k] = moved(open[k]);
    for (size_t k = 1; k < close.size(); ++k) close[k] = moved(close[k]);
}

// The bounds are fixed before anything is dropped, so up to two blanks stay
// at the front, and two at the end when nothing before them went.
void shrinkBlankRuns(std::string &text, std::vector<int32_t> &open, std::vector<int32_t> &close) {
    if (text.find("  ") == std::string::npos) return;
    const long last = static_cast<long>(text.size()) - 2;
    std::string out;
    out.reserve(text.size());
    std::vector<int32_t> gone;  // 1-based, ascending
    for (size_t i = 0; i < text.size(); ++i) {
        const long b = static_cast<long>(out.size()) + 1;
        if (b >= 2 && b <= last && text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')
            gone.push_back(static_cast<int32_t>(i + 1));
        else
            out += text[i];
    }
    if (!gone.empty()) movePastDropped(gone, text.size(), open, close);
    text = std::move(out);
}

}  // namespace

void NormalizeSpacing(std::string &text, BracketScan &scan) {
    blankAfterOpen(text, scan.OpenPos, scan.ClosePos);
    blankBeforeClose(text, scan.OpenPos, scan.ClosePos);
    blankBetweenCycles(text, scan.OpenPos, scan.ClosePos);
    shrinkBlankRuns(text, scan.OpenPos, scan.ClosePos);
    scan.CurLen = static_cast<int32_t>(text.size());
}

}  // namespace zyk
