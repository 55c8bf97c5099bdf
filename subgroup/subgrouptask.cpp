/*
 * Leads the user from typed generators to the tables of UG and G/UG. Generators are read until
 * they give a proper subgroup, or until the user declines another try after UG = G. The members,
 * order and generator texts then go into the workspace, where the later steps find them. The
 * normal-subgroup test is optional, and the factor group follows only when the test was made and
 * passed.
 */
#include "subgroup/subgrouptask.h"

#include "group/summary.h"
#include "subgroup/cosets.h"
#include "subgroup/optables.h"
#include "subgroup/subgroupgen.h"

namespace zyk {

// Element 5 of order 3 at position 2 shows 2, 3, 5 and then its cycle text. Position counts within
// UG, while element is the number in G.
std::string UGElementLine(const BaseGroup &G, int32_t position, int32_t element) {
    const size_t e = static_cast<size_t>(element);
    return "    " + std::to_string(position) + "     " + std::to_string(G.ElemOrd[e]) + "        " +
           std::to_string(element) + "         " + G.ElemHPD[e];
}

// row counts from 1 and needs at least OrdUG + 1 entries; row[1] serves as both label and first
// member.
std::string CosetLine(const std::vector<int32_t> &row, int32_t OrdUG) {
    const std::string label = std::to_string(row[1]);
    std::string line = " [" + label + "] = { " + label + " ";
    for (int32_t k = 2; k <= OrdUG; ++k) line += ", " + std::to_string(row[static_cast<size_t>(k)]) + " ";
    return line + "}";
}

namespace {

// Asks again until the count lies between 1 and kMaxSubgroupGenerators, both included, so the
// caller can size its list without a further check.
int32_t readGeneratorCount(TaskContext &ctx) {
    for (;;) {
        const int32_t count = ctx.ReadNumber("Anzahl der Erzeugenden von UG:");
        if (count >= 1 && count <= kMaxSubgroupGenerators) return count;
        ctx.Message("Die Anzahl der Erzeugenden von UG muss zwischen 1 und " +
                    std::to_string(kMaxSubgroupGenerators) + " liegen !");
    }
}

// Repeats the same request until RequireElement accepts the number; i appears only in the prompt.
int32_t readGenerator(TaskContext &ctx, int32_t i) {
    const std::string request = std::to_string(i) + "-te Erzeugende der UG eingeben:";
    for (;;) {
        const int32_t element = ctx.ReadNumber(request);
        if (RequireElement(ctx, element)) return element;
    }
}

}  // namespace

void SubgroupTask(TaskContext &ctx) {
    MainView &view = ctx.view;
    Workspace &ws = ctx.ws;
    const BaseGroup &G = ws.G;
    view.SetMemo1Bold(true);
    view.SetLabel(1, "Eingabewerte für eine Unter-Gruppe UG");
    view.SetLabel(4, "Element-Liste der Grund-Gruppe G");
    view.SetLabel(3, " Nr / Ord / Element");
    ShowGroupHeader(ctx);
    if (!RequireGroup(ctx)) return;
    ctx.Message("Achtung !\rVon nun an sind die Permutationen nur noch\rdurch ihr Element-Listen-Nr. einzugeben.");

    std::vector<int32_t> EUG;
    SubgroupResult ug;
    for (;;) {
        const int32_t count = readGeneratorCount(ctx);
        // The count is printed from the view's caption, not from the variable, so nothing may
        // change the caption between reading and this line. The generator lines below depend on it
        // in the same way.
        view.AddLines(Memo::Memo1, {" Erzeugenden-Anzahl EAUG der Unter-Gruppe  = " + view.Caption(), "",
                                    "Erzeugende Elemente  EUG[i]>1 (!)  der Unter-Gruppe UG :"});
        // One slot more than the count, because GenerateSubgroup starts at EUG[1]. Assigning anew
        // also drops the generators of a previous round.
        EUG.assign(static_cast<size_t>(count) + 1, 0);
        for (int32_t i = 1; i <= count; ++i) {
            EUG[static_cast<size_t>(i)] = readGenerator(ctx, i);
            view.AddLine(Memo::Memo1, "EUG[" + std::to_string(i) + "]  =  " + view.Caption() + "  =  " +
                                          G.ElemHPD[static_cast<size_t>(EUG[static_cast<size_t>(i)])]);
        }
        view.SetCaption(std::string());
        ug = GenerateSubgroup(G, EUG);
        ws.KommUG = ug.KommUG;
        ws.OrdUG = ug.OrdUG;
        // Only a proper subgroup leaves the loop this way, so the code below has a complete member
        // list. For UG = G the user either types new generators or ends the task here.
        if (!ug.wholeGroup) break;
        view.SetCaption("UG=G");
        if (!ctx.Ask("    UG  =  G \rSoll eine neue UG bestimmt werden ?")) return;
    }

    ws.UGElem = ug.UGList;
    // Slots after OrdUG hold 0, which is no element number, so loops over UG must stop at OrdUG.
    // With OrdG = 6 and UG = {1, 4} the list is 0, 1, 4, 0, 0, 0, 0.
    ws.UGElem.resize(static_cast<size_t>(G.OrdG) + 1, 0);
    const int32_t centre = UGCentreOrder(G, ws.UGElem, ws.OrdUG, EUG);

    std::vector<std::string> elementLines;
    elementLines.reserve(static_cast<size_t>(ws.OrdUG));
    for (int32_t i = 1; i <= ws.OrdUG; ++i) elementLines.push_back(UGElementLine(G, i, ws.UGElem[static_cast<size_t>(i)]));
    view.AddLines(Memo::Memo2, elementLines);

    // Both texts start afresh and must be finished before label 5 and the summary use them.
    // Generators 2 and 5 give "  =  < 2 , 5 >".
    ws.NrSetText = "  =  < ";
    ws.HPDSetText = "  =  < ";
    for (size_t j = 1; j < EUG.size(); ++j) {
        if (j > 1) {
            ws.NrSetText += " , ";
            ws.HPDSetText += " , ";
        }
        ws.NrSetText += std::to_string(EUG[j]);
        ws.HPDSetText += G.ElemHPD[static_cast<size_t>(EUG[j])];
    }
    ws.NrSetText += " >";
    ws.HPDSetText += " >";
    view.SetLabel(5, "UnterGruppe  UG" + ws.NrSetText + "   von G");
    view.SetLabel(6, "    i   O(i)   G-Nr    HPD(i)");

    ShowGroupHeader(ctx);
    view.AddLines(Memo::Memo1,
                  {"", "UnterGruppe UG :", G.Separator,
                   "  PermGrad(G)   =   " + std::to_string(G.PGrad) + " ,       " + ws.KommUG + " ,      Ord(UG)  =  " +
                       std::to_string(ws.OrdUG) + "      |UGZentrum|  =  " + std::to_string(centre),
                   "  UnterGruppe  UG" + ws.NrSetText + ws.HPDSetText});

    // Stays false when the user declines the test, so an untested UG gets no factor group even if
    // it is normal.
    bool normal = false;
    if (ctx.Ask("Soll der Normalteiler-Test\rfür UG durchgeführt werden ?")) {
        CosetResult cosets = BuildCosets(G, ws.UGElem, ws.OrdUG);
        ws.OrdFaG = cosets.OrdFaG;
        ws.CosetTab = std::move(cosets.CosetTab);
        normal = cosets.IsNormal;
        view.AddLines(Memo::Memo2, {"", normal ? " UG ist Normalteiler in G" : " UG ist  k e i n  Normalteiler"});
        // The rows are printed only for a normal UG: after a failed test OrdFaG is still the full
        // index, but the later rows are not filled.
        if (normal) {
            std::vector<std::string> lines{"", " FaktorGruppe  G/UG :   Index = Ord(G/UG) = " + std::to_string(ws.OrdFaG),
                                           G.Separator, " NebenKlassen von G/UG:"};
            lines.reserve(static_cast<size_t>(ws.OrdFaG) + 4);
            for (int32_t c = 1; c <= ws.OrdFaG; ++c) lines.push_back(CosetLine(ws.CosetTab[static_cast<size_t>(c)], ws.OrdUG));
            view.AddLines(Memo::Memo2, lines);
            // Each line passed through the title; only the last one stays visible.
            view.SetCaption(lines.back());
        }
    }
    // Built before the question, so a no skips only the window. ShowTableWindow is not told which
    // table is meant, so each table is built just before its own question.
    BuildUGTable(ws);
    if (ctx.Ask("Soll die OperationsTafel\rfür UG angezeigt werden ?")) ctx.dialogs.ShowTableWindow();

    // Cosets multiply to cosets only when UG is normal, so there is no factor group table without
    // a passed test.
    if (!normal) return;
    const std::vector<std::string> fagList = BuildFaGTable(ws);
    view.AddLines(Memo::Memo2, fagList);
    view.SetCaption(std::string());
    if (ctx.Ask("Soll die OperationsTafel\rfür FaG angezeigt werden ?")) ctx.dialogs.ShowTableWindow();
}

}  // namespace zyk
