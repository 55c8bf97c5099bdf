#pragma once
// A set of element numbers of G, one bit per element: membership, equality
// and intersection cost a few words each at any group order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zyk {

class ElementSet {
public:
    ElementSet() = default;
    // Room for the element numbers 0..order.
    explicit ElementSet(int32_t order) : words_(static_cast<size_t>(order) / 64 + 1, 0) {}

    bool contains(int32_t k) const { return (words_[index(k)] >> bit(k) & 1U) != 0; }
    void insert(int32_t k) { words_[index(k)] |= uint64_t{1} << bit(k); }
    int32_t count() const;
    // True when the two sets share the identity (element 1) and nothing else.
    bool meetsOnlyInIdentity(const ElementSet &other) const;
    std::vector<int32_t> members() const;  // ascending
    bool operator==(const ElementSet &other) const = default;

private:
    static size_t index(int32_t k) { return static_cast<size_t>(k) >> 6; }
    static uint32_t bit(int32_t k) { return static_cast<uint32_t>(k) & 63U; }
    std::vector<uint64_t> words_;
};

}  // namespace zyk
