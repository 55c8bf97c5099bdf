#include <gtest/gtest.h>

#include <functional>

#include "groups.h"
#include "structure/naming.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// --- the named groups, built here from their usual descriptions --------------

using Elem = std::vector<int32_t>;

struct Model {
    int64_t order = 1;
    Elem identity;
    std::vector<Elem> gens;  // in the order of the witnesses
    std::function<Elem(const Elem &, const Elem &)> mul;
};

int32_t mod(int64_t a, int64_t n) { return static_cast<int32_t>(((a % n) + n) % n); }

Model cyclicModel(int32_t n) {
    return {n, {0}, n > 1 ? std::vector<Elem>{{1}} : std::vector<Elem>{}, [n](const Elem &a, const Elem &b) {
                return Elem{mod(a[0] + b[0], n)};
            }};
}

// Permutations of 0..n-1, "a then b".
Model permutationModel(int32_t n, int64_t order, std::vector<Elem> gens) {
    Elem id(static_cast<size_t>(n));
    std::iota(id.begin(), id.end(), 0);
    return {order, id, std::move(gens), [](const Elem &a, const Elem &b) {
                Elem c(a.size());
                for (size_t p = 0; p < a.size(); ++p) c[p] = b[static_cast<size_t>(a[p])];
                return c;
            }};
}

Model symmetricModel(int32_t n) {
    std::vector<Elem> gens;
    int64_t order = 1;
    for (int32_t i = 2; i <= n; ++i) order *= i;
    for (int32_t i = 0; i + 1 < n; ++i) {
        Elem t(static_cast<size_t>(n));
        std::iota(t.begin(), t.end(), 0);
        std::swap(t[static_cast<size_t>(i)], t[static_cast<size_t>(i + 1)]);
        gens.push_back(t);
    }
    return permutationModel(n, order, gens);
}

// The 3-cycles (1 2 k) for k = 3..n.
Model alternatingModel(int32_t n) {
    std::vector<Elem> gens;
    int64_t order = 1;
    for (int32_t i = 3; i <= n; ++i) order *= i;
    for (int32_t k = 2; k < n; ++k) {
        Elem t(static_cast<size_t>(n));
        std::iota(t.begin(), t.end(), 0);
        t[0] = 1;
        t[1] = k;
        t[static_cast<size_t>(k)] = 0;
        gens.push_back(t);
    }
    return permutationModel(n, order, gens);
}

// r^i s^j with s r = r^-1 s.
Model dihedralModel(int32_t n) {
    return {2 * n, {0, 0}, {{1, 0}, {0, 1}}, [n](const Elem &a, const Elem &b) {
                return Elem{mod(a[0] + (a[1] != 0 ? -b[0] : b[0]), n), (a[1] + b[1]) % 2};
            }};
}

// a^i x^j with x a = a^-1 x and x^2 = a^m.
Model dicyclicModel(int32_t m) {
    return {4 * m, {0, 0}, {{1, 0}, {0, 1}}, [m](const Elem &a, const Elem &b) {
                const int64_t twist = a[1] != 0 && b[1] != 0 ? m : 0;
                return Elem{mod(a[0] + (a[1] != 0 ? -b[0] : b[0]) + twist, 2 * m), (a[1] + b[1]) % 2};
            }};
}

Model factorModel(const std::string &text) {
    const size_t open = text.find('(');
    const std::string family = text.substr(0, open);
    const int32_t n = std::stoi(text.substr(open + 1));
    if (family == "C") return cyclicModel(n);
    if (family == "S") return symmetricModel(n);
    if (family == "A") return alternatingModel(n);
    if (family == "D") return dihedralModel(n);
    if (family == "Q") return dicyclicModel(n / 4);
    if (family == "Dic") return dicyclicModel(n);
    ADD_FAILURE() << "unknown family " << text;
    return cyclicModel(1);
}

// "F1 × F2 × ...": the tuples of the factors.
Model modelOf(const std::string &name) {
    std::vector<Model> factors;
    const std::string times = " \xC3\x97 ";
    for (size_t from = 0;;) {
        const size_t at = name.find(times, from);
        factors.push_back(factorModel(name.substr(from, at - from)));
        if (at == std::string::npos) break;
        from = at + times.size();
    }
    if (factors.size() == 1) return factors[0];
    Model product;
    std::vector<size_t> offset{0};
    for (const Model &f : factors) {
        product.order *= f.order;
        product.identity.insert(product.identity.end(), f.identity.begin(), f.identity.end());
        offset.push_back(product.identity.size());
    }
    for (size_t i = 0; i < factors.size(); ++i) {
        for (const Elem &g : factors[i].gens) {
            Elem e = product.identity;
            std::copy(g.begin(), g.end(), e.begin() + static_cast<std::ptrdiff_t>(offset[i]));
            product.gens.push_back(e);
        }
    }
    product.mul = [factors, offset](const Elem &a, const Elem &b) {
        Elem c;
        for (size_t i = 0; i < factors.size(); ++i) {
            const auto from = static_cast<std::ptrdiff_t>(offset[i]), to = static_cast<std::ptrdiff_t>(offset[i + 1]);
            const Elem part =
                factors[i].mul(Elem(a.begin() + from, a.begin() + to), Elem(b.begin() + from, b.begin() + to));
            c.insert(c.end(), part.begin(), part.end());
        }
        return c;
    };
    return product;
}

// The witnesses, sent to the model's generators, extend to a map on H (the
// permutations reached from them) that keeps every product with a
// generator, is one-to-one and hits as many elements as the model has:
// an isomorphism from H onto the named group.
::testing::AssertionResult isIsomorphism(const Built &b, const std::vector<int32_t> &H, const ProvedName &name) {
    const Model model = modelOf(name.text);
    if (model.gens.size() != name.witnesses.size())
        return ::testing::AssertionFailure() << name.text << ": " << name.witnesses.size() << " witnesses";
    const Perm id = cycles(b.G.PGrad, {});
    std::map<Perm, Elem> image{{id, model.identity}};
    std::vector<Perm> queue{id};
    for (size_t head = 0; head < queue.size(); ++head) {
        for (size_t i = 0; i < model.gens.size(); ++i) {
            const Perm y = then(queue[head], b.perm[static_cast<size_t>(name.witnesses[i])]);
            const Elem e = model.mul(image.at(queue[head]), model.gens[i]);
            const auto [it, fresh] = image.emplace(y, e);
            if (fresh)
                queue.push_back(y);
            else if (it->second != e)
                return ::testing::AssertionFailure() << name.text << ": the map is no homomorphism";
        }
    }
    std::set<int32_t> reached;
    std::set<Elem> images;
    for (const auto &[p, e] : image) {
        reached.insert(b.number.at(p));
        images.insert(e);
    }
    if (reached != std::set<int32_t>(H.begin(), H.end()))
        return ::testing::AssertionFailure()
               << name.text << ": the witnesses generate " << reached.size() << " elements, H has " << H.size();
    if (static_cast<int64_t>(images.size()) != model.order || images.size() != image.size())
        return ::testing::AssertionFailure() << name.text << ": " << images.size() << " images for " << image.size()
                                             << " elements, the model has " << model.order;
    return ::testing::AssertionSuccess();
}

std::vector<int32_t> allOf(const Built &b) {
    std::vector<int32_t> v(static_cast<size_t>(b.order()));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// The group acting on itself by right multiplication, points 1..order.
Input regular(const std::string &name) {
    const Model m = modelOf(name);
    std::vector<Elem> elems{m.identity};
    std::map<Elem, int32_t> index{{m.identity, 1}};
    for (size_t head = 0; head < elems.size(); ++head) {
        for (const Elem &g : m.gens) {
            const Elem y = m.mul(elems[head], g);
            if (index.emplace(y, static_cast<int32_t>(elems.size()) + 1).second) elems.push_back(y);
        }
    }
    const auto degree = static_cast<int32_t>(elems.size());
    Input in{name + " regular", degree, {}};
    for (const Elem &g : m.gens) {
        Perm p{0};
        for (const Elem &x : elems) p.push_back(index.at(m.mul(x, g)));
        in.gens.push_back(p);
    }
    return in;
}

Input product(const std::string &label, std::vector<Input> parts) {
    Input in{label, 0, {}};
    for (const Input &part : parts) in.degree += part.degree;
    int32_t shift = 0;
    for (const Input &part : parts) {
        for (const Perm &g : part.gens) {
            Perm p = cycles(in.degree, {});
            for (int32_t i = 1; i <= part.degree; ++i)
                p[static_cast<size_t>(i + shift)] = g[static_cast<size_t>(i)] + shift;
            in.gens.push_back(p);
        }
        shift += part.degree;
    }
    return in;
}

Input cyclic(int32_t n) {
    std::vector<int32_t> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    return {"C(" + std::to_string(n) + ")", n, {cycles(n, {all})}};
}

const std::string x = " \xC3\x97 ";

}  // namespace

TEST(Names, OfKnownGroups) {
    struct Row {
        Input in;
        std::string shown;  // empty: no name
        std::vector<std::string> others;
    };
    const Input q8{"Q(8)", 8, {cycles(8, {{1, 2, 3, 4}, {5, 6, 7, 8}}), cycles(8, {{1, 5, 3, 7}, {2, 8, 4, 6}})}};
    const std::vector<Row> rows{
        {{"1", 2, {cycles(2, {})}}, "C(1)", {}},
        {symmetric(3), "S(3)", {"D(3)"}},
        {symmetric(4), "S(4)", {}},
        {symmetric(5), "S(5)", {}},
        {symmetric(6), "S(6)", {}},
        {alternating(4), "A(4)", {}},
        {alternating(5), "A(5)", {}},
        {alternating(6), "A(6)", {}},
        {polygon(4), "D(4)", {}},
        {polygon(5), "D(5)", {}},
        {polygon(6), "D(6)", {"S(3)" + x + "C(2)"}},
        {polygon(7), "D(7)", {}},
        {polygon(8), "D(8)", {}},
        {polygon(10), "D(10)", {"D(5)" + x + "C(2)"}},
        {q8, "Q(8)", {}},
        {regular("Q(16)"), "Q(16)", {}},
        {{"Dic(3)",
          12,
          {cycles(12, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
           cycles(12, {{1, 7, 4, 10}, {2, 12, 5, 9}, {3, 11, 6, 8}})}},
         "Dic(3)",
         {}},
        {regular("Dic(5)"), "Dic(5)", {}},
        {product("C(2) x C(4)", {cyclic(2), cyclic(4)}), "C(2)" + x + "C(4)", {}},
        {product("C(2) x C(3)", {cyclic(2), cyclic(3)}), "C(6)", {"C(2)" + x + "C(3)"}},
        {product("C(2)^3", {cyclic(2), cyclic(2), cyclic(2)}), "C(2)" + x + "C(2)" + x + "C(2)", {}},
        {product("C(16) x C(9) x C(5) x C(7)", {cyclic(16), cyclic(9), cyclic(5), cyclic(7)}),
         "C(5040)",
         {"C(5)" + x + "C(7)" + x + "C(9)" + x + "C(16)"}},
        {product("S(3) x S(3)", {symmetric(3), symmetric(3)}), "S(3)" + x + "S(3)", {}},
        {product("S(3)^3", {symmetric(3), symmetric(3), symmetric(3)}), "S(3)" + x + "S(3)" + x + "S(3)", {}},
        {product("A(4) x C(2)", {alternating(4), cyclic(2)}), "A(4)" + x + "C(2)", {}},
        {product("S(4) x C(2)", {symmetric(4), cyclic(2)}), "S(4)" + x + "C(2)", {}},
        {product("D(4) x C(2)", {polygon(4), cyclic(2)}), "D(4)" + x + "C(2)", {}},
        {product("D(4) x D(4)", {polygon(4), polygon(4)}), "D(4)" + x + "D(4)", {}},
        {product("D(4)^3", {polygon(4), polygon(4), polygon(4)}), "D(4)" + x + "D(4)" + x + "D(4)", {}},
        {product("Q(8) x D(4) x C(4)", {q8, polygon(4), cyclic(4)}), "D(4)" + x + "Q(8)" + x + "C(4)", {}},
        {product("S(3) x D(4)", {symmetric(3), polygon(4)}), "D(4)" + x + "S(3)", {}},
        {product("S(3) x C(2)^4", {symmetric(3), cyclic(2), cyclic(2), cyclic(2), cyclic(2)}),
         "S(3)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        // Products beside C(2)^k: a great many normal subgroups to search for the factors.
        {product("D(4) x C(2)^5", {polygon(4), cyclic(2), cyclic(2), cyclic(2), cyclic(2), cyclic(2)}),
         "D(4)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("Q(8) x C(2)^4", {q8, cyclic(2), cyclic(2), cyclic(2), cyclic(2)}),
         "Q(8)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("D(4)^2 x C(2)^2", {polygon(4), polygon(4), cyclic(2), cyclic(2)}),
         "D(4)" + x + "D(4)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("Q(8)^2 x C(2)", {q8, q8, cyclic(2)}), "Q(8)" + x + "Q(8)" + x + "C(2)", {}},
        {product("S(3)^2 x C(2)^3", {symmetric(3), symmetric(3), cyclic(2), cyclic(2), cyclic(2)}),
         "S(3)" + x + "S(3)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("Q(8) x C(3)", {q8, cyclic(3)}), "Q(8)" + x + "C(3)", {}},
        {product("S(3) x C(6)", {symmetric(3), cyclic(6)}), "S(3)" + x + "C(6)", {}},
        {product("A(5) x C(2) x C(2)", {alternating(5), cyclic(2), cyclic(2)}), "A(5)" + x + "C(2)" + x + "C(2)", {}},
        {{"PSL(2,7)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3}, {4, 7}})}}, "", {}},
        {{"C(7) : C(3)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}}, "", {}},
        {{"C(5) : C(4)", 5, {cycles(5, {{1, 2, 3, 4, 5}}), cycles(5, {{2, 3, 5, 4}})}}, "", {}},
        {product("S(3) x (C(7) : C(3))",
                 {symmetric(3), {"", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}}}),
         "",
         {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.in.label);
        const auto b = build(row.in);
        const GroupName name = NameGroup(b->G, WholeGroup(b->G));
        EXPECT_EQ(name.shown(), row.shown);
        EXPECT_EQ(name.others(), row.others);
        for (const ProvedName &n : name.names) EXPECT_TRUE(isIsomorphism(*b, allOf(*b), n));
    }
}

TEST(Names, OfSubgroups) {
    const auto b = build(symmetric(5));
    auto numbers = [&b](const std::vector<Perm> &gens) {
        std::vector<int32_t> out;
        for (const Perm &g : gens) out.push_back(b->number.at(g));
        return Generated(b->G, out).elements;
    };
    const std::vector<std::pair<std::vector<Perm>, std::string>> rows{
        {{}, "C(1)"},
        {{cycles(5, {{1, 2}})}, "C(2)"},
        {{cycles(5, {{1, 2}, {3, 4}}), cycles(5, {{1, 3}, {2, 4}})}, "C(2)" + x + "C(2)"},
        {{cycles(5, {{1, 2, 3, 4}}), cycles(5, {{1, 3}})}, "D(4)"},
        {{cycles(5, {{1, 2, 3}}), cycles(5, {{2, 3, 4}})}, "A(4)"},
        {{cycles(5, {{1, 2}}), cycles(5, {{1, 2, 3, 4}})}, "S(4)"},
        {{cycles(5, {{1, 2, 3}}), cycles(5, {{1, 2}}), cycles(5, {{4, 5}})}, "D(6)"},
        {{cycles(5, {{1, 2, 3, 4, 5}}), cycles(5, {{2, 3, 5, 4}})}, ""},
        {{cycles(5, {{1, 2, 3, 4, 5}}), cycles(5, {{2, 5}, {3, 4}})}, "D(5)"},
        {{cycles(5, {{1, 2, 3}}), cycles(5, {{3, 4, 5}})}, "A(5)"},
    };
    for (const auto &[gens, shown] : rows) {
        const auto H = numbers(gens);
        SCOPED_TRACE(shown);
        const GroupName name = NameGroup(b->G, SubgroupOf(b->G, H));
        EXPECT_EQ(name.shown(), shown);
        for (const ProvedName &n : name.names) EXPECT_TRUE(isIsomorphism(*b, H, n));
    }
}

// Whatever is named must be what it is called, in random groups and in
// random subgroups of them.
TEST(Names, EveryProvedNameIsAnIsomorphism) {
    std::mt19937 rng(5);
    int named = 0, subgroupsNamed = 0;
    for (const Input &in : randomGroups(100, 1500, 4242)) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const GroupName name = NameGroup(b->G, WholeGroup(b->G));
        if (name.proved()) ++named;
        for (const ProvedName &n : name.names) EXPECT_TRUE(isIsomorphism(*b, allOf(*b), n));
        for (int t = 0; t < 3; ++t) {
            const auto H = Generated(b->G, {1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(b->order())),
                                            1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(b->order()))})
                               .elements;
            const GroupName sub = NameGroup(b->G, SubgroupOf(b->G, H));
            if (sub.proved()) ++subgroupsNamed;
            for (const ProvedName &n : sub.names) EXPECT_TRUE(isIsomorphism(*b, H, n));
        }
    }
    EXPECT_GT(named, 30);
    EXPECT_GT(subgroupsNamed, 150);
}
