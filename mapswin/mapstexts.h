#pragma once
// What the window "Abbildungen" computes and writes, apart from its widgets:
// the requests its jobs answer, the theorem's two tables, and the texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "maps/automorphisms.h"
#include "maps/homomorphism.h"
#include "maps/isomorphism.h"
#include "values/numberlist.h"
#include "values/texttable.h"

namespace zyk {
struct BaseGroup;
}

// G and H as the window holds them when a job starts.
struct MapsPair {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::shared_ptr<const zyk::BaseGroup> H;
};

struct HomRequest {
    MapsPair groups;
    std::vector<int32_t> images;  // H's numbers, one per generator of G
};

// The theorem's tables are shown up to this |im φ|.
inline constexpr int32_t kTheoremTableLimit = 60;

struct HomResult {
    zyk::Homomorphism hom;
    std::string kernelName;  // proved names, "" where none is proved
    std::string imageName;
    // Where |im φ| <= kTheoremTableLimit: the products of G/ker φ and of
    // im φ, each cell the index (from 0) of a coset resp. of an image in
    // hom.cosetImages' order; empty otherwise.
    std::vector<int32_t> quotientTable;
    std::vector<int32_t> imageTable;
};

// The kernel's cosets are found from the product table of G alone, the
// image's products from H's, so that equal tables show the theorem.
HomResult ComputeHomomorphism(const HomRequest &request, const zyk::Progress &stop = {});

// "a ↦ 5 (1 2 3)" for every generator.
std::vector<std::string> MapLines(const zyk::BaseGroup &G, const zyk::BaseGroup &H, const std::vector<int32_t> &images);
using zyk::NumberList;
// The lines of H's element list: number, order, cycle text.
std::vector<std::string> ElementLines(const zyk::BaseGroup &H);
// Conjugation by g: generator images and, for small G, the whole map.
std::vector<std::string> InnerLines(const zyk::BaseGroup &G, int32_t g);

// Everything the window shows, as rows of (Abschnitt, Inhalt).
struct MapsShown {
    const zyk::BaseGroup *G = nullptr;
    const zyk::BaseGroup *H = nullptr;
    const std::vector<int32_t> *typed = nullptr;  // the images asked for
    const HomResult *hom = nullptr;
    const zyk::IsomorphismResult *iso = nullptr;
    const zyk::AutomorphismReport *aut = nullptr;
    int32_t innerElement = 0;
};
zyk::TextTable MapsTable(const MapsShown &shown);
