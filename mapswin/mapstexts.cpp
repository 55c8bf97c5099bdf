/*
 * Computes the homomorphism data and writes the results as text, free of any widgets.
 * ComputeHomomorphism checks the map, names kernel and image and, for small images, builds two
 * product tables over the same coset indices. The line functions format generators, elements and
 * conjugations, and MapsTable gathers whatever results are present into rows for copying and
 * saving. Missing results are null pointers and simply leave their rows out.
 */
#include "mapswin/mapstexts.h"

#include <algorithm>

#include "group/workspace.h"
#include "structure/naming.h"
#include "structure/subgroups.h"

namespace {

size_t at(int32_t k) { return static_cast<size_t>(k); }

std::string yesNo(bool b) { return b ? "ja" : "nein"; }

}  // namespace

HomResult ComputeHomomorphism(const HomRequest &request, const zyk::Progress &stop) {
    const zyk::BaseGroup &G = *request.groups.G;
    const zyk::BaseGroup &H = *request.groups.H;
    HomResult r;
    r.hom = zyk::CheckHomomorphism(G, H, request.images);
    // Without a homomorphism there is neither kernel nor image to name, so names and tables stay
    // empty.
    if (!r.hom.wellDefined) return r;
    r.kernelName = zyk::NameGroup(G, zyk::SubgroupOf(G, r.hom.kernel), nullptr, stop).shown();
    r.imageName = zyk::NameGroup(H, zyk::SubgroupOf(H, r.hom.image), nullptr, stop).shown();
    // The number of cosets of the kernel, which equals |im φ|.
    const auto m = static_cast<int32_t>(r.hom.cosetImages.size());
    if (m > kTheoremTableLimit) return r;
    // The coset x·K by its smallest element, from G's products alone.
    std::vector<int32_t> cosetOf(at(G.OrdG) + 1, -1);
    // Multiplying each representative by the whole kernel reaches every element of G once, so
    // afterwards no slot from 1 on holds -1.
    for (int32_t i = 0; i < m; ++i) {
        const int32_t rep = r.hom.cosetImages[at(i)].first;
        for (const int32_t k : r.hom.kernel) cosetOf[at(zyk::Mul(G, rep, k))] = i;
    }
    // The inverse of the coset list: from an element of H back to its index. Elements outside the
    // image keep -1.
    std::vector<int32_t> imageIndex(at(H.OrdG) + 1, -1);
    for (int32_t i = 0; i < m; ++i) imageIndex[at(r.hom.cosetImages[at(i)].second)] = i;
    r.quotientTable.resize(at(m * m));
    r.imageTable.resize(at(m * m));
    // Row i, column j holds the index of a product, once computed in G and once in H. For the sign
    // map of S3 with the kernel listed first, m is 2 and both tables read 0 1 / 1 0.
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < m; ++j) {
            const auto &[ri, hi] = r.hom.cosetImages[at(i)];
            const auto &[rj, hj] = r.hom.cosetImages[at(j)];
            r.quotientTable[at(i * m + j)] = cosetOf[at(zyk::Mul(G, ri, rj))];
            r.imageTable[at(i * m + j)] = imageIndex[at(zyk::Mul(H, hi, hj))];
        }
    return r;
}

std::vector<std::string> MapLines(const zyk::BaseGroup &G, const zyk::BaseGroup &H,
                                  const std::vector<int32_t> &images) {
    std::vector<std::string> lines;
    // Stops at the shorter list, so an empty image list gives no lines instead of reading past the
    // end.
    for (size_t i = 0; i < G.GenRow.size() && i < images.size(); ++i) {
        const int32_t g = G.GenRow[i], h = images[i];
        lines.push_back(zyk::GeneratorLetter(static_cast<int32_t>(i) + 1) + " = " + std::to_string(g) + " " +
                        G.ElemHPD[at(g)] + "  ↦  " + std::to_string(h) + " " + H.ElemHPD[at(h)]);
    }
    return lines;
}

std::vector<std::string> ElementLines(const zyk::BaseGroup &H) {
    std::vector<std::string> lines;
    lines.reserve(at(H.OrdG));
    for (int32_t k = 1; k <= H.OrdG; ++k)
        lines.push_back(std::to_string(k) + "\t" + std::to_string(H.ElemOrd[at(k)]) + "\t" + H.ElemHPD[at(k)]);
    return lines;
}

// Lists the images under x ↦ g⁻¹xg for the generators, which already fix the map.
std::vector<std::string> InnerLines(const zyk::BaseGroup &G, int32_t g) {
    const std::vector<int32_t> map = zyk::InnerAutomorphism(G, g);
    std::vector<std::string> lines;
    for (size_t i = 0; i < G.GenRow.size(); ++i) {
        const int32_t x = G.GenRow[i];
        lines.push_back(zyk::GeneratorLetter(static_cast<int32_t>(i) + 1) + " = " + std::to_string(x) + "  ↦  g⁻¹" +
                        zyk::GeneratorLetter(static_cast<int32_t>(i) + 1) + "g = " + std::to_string(map[at(x)]) + " " +
                        G.ElemHPD[at(map[at(x)])]);
    }
    constexpr int32_t kWholeMapUpTo = 120;
    // The whole map goes into one line, so it is added only up to this order.
    if (G.OrdG <= kWholeMapUpTo) {
        std::string whole;
        for (int32_t x = 1; x <= G.OrdG; ++x) {
            if (!whole.empty()) whole += ", ";
            whole += std::to_string(x) + "↦" + std::to_string(map[at(x)]);
        }
        lines.push_back(whole);
    }
    return lines;
}

zyk::TextTable MapsTable(const MapsShown &s) {
    zyk::TextTable t;
    t.caption = "Abbildungen";
    t.heads = {"Abschnitt", "Inhalt"};
    auto row = [&t](std::string head, std::string value) { t.rows.push_back({std::move(head), std::move(value)}); };
    // Everything below dereferences both groups, so without either one only the headed, empty
    // table is returned.
    if (!s.G || !s.H) return t;
    row("|G|", std::to_string(s.G->OrdG));
    row("|H|", std::to_string(s.H->OrdG));
    // The verdict is written together with the images it was computed from; one without the other
    // gives no rows.
    if (s.hom && s.typed) {
        for (const std::string &line : MapLines(*s.G, *s.H, *s.typed)) row("φ", line);
        const zyk::Homomorphism &h = s.hom->hom;
        row("Homomorphismus", h.wellDefined ? "ja" : "nein: " + h.failedRelation);
        if (h.wellDefined) {
            row("Kern (Nummern in G)", NumberList(h.kernel));
            row("|ker φ|", std::to_string(h.kernel.size()) +
                               (s.hom->kernelName.empty() ? std::string() : ", ≅ " + s.hom->kernelName));
            row("Bild (Nummern in H)", NumberList(h.image));
            row("|im φ|", std::to_string(h.image.size()) +
                              (s.hom->imageName.empty() ? std::string() : ", ≅ " + s.hom->imageName));
            row("injektiv", yesNo(h.injective));
            row("surjektiv", yesNo(h.surjective));
            row("bijektiv", yesNo(h.bijective()));
            // Shows Lagrange's count with the actual numbers, for the sign map of S3 as 6 = 3 · 2.
            row("Homomorphiesatz", "|G| = |ker φ| · |im φ|: " + std::to_string(s.G->OrdG) + " = " +
                                       std::to_string(h.kernel.size()) + " · " + std::to_string(h.image.size()));
            for (const auto &[r, v] : h.cosetImages)
                row("Nebenklasse ↦ Bild", std::to_string(r) + "·ker φ ↦ " + std::to_string(v));
        }
    }
    if (s.iso) {
        row("G ≅ H", s.iso->isomorphic ? "ja" : "nein");
        if (s.iso->isomorphic)
            for (const std::string &line : MapLines(*s.G, *s.H, s.iso->images)) row("Isomorphismus", line);
        else
            row("Grund", s.iso->reason);
    }
    if (s.aut) {
        // If the count was cut short, the order is only a lower bound, and so is |Out(G)|, which
        // is derived from it. |Inn(G)| carries no such mark.
        row("|Aut(G)|", s.aut->order.get_str() + (s.aut->complete ? "" : " (mindestens)"));
        row("|Inn(G)|", s.aut->inner.get_str());
        row("|Out(G)|", s.aut->outer.get_str() + (s.aut->complete ? "" : " (mindestens)"));
        if (!s.aut->complete) row("Grenze", s.aut->reason);
        for (size_t i = 0; i < s.aut->list.size(); ++i) {
            std::string line;
            // Slot j is the image of generator j, so the letters follow the order of G's
            // generators.
            for (size_t j = 0; j < s.aut->list[i].size(); ++j) {
                if (!line.empty()) line += ", ";
                line += zyk::GeneratorLetter(static_cast<int32_t>(j) + 1) + " ↦ " + std::to_string(s.aut->list[i][j]);
            }
            row("Automorphismus " + std::to_string(i + 1), line);
        }
    }
    // Element 0 means that no conjugation was chosen.
    if (s.innerElement != 0 && s.G->ValidElement(s.innerElement))
        for (const std::string &line : InnerLines(*s.G, s.innerElement))
            row("Konjugation mit " + std::to_string(s.innerElement), line);
    return t;
}
