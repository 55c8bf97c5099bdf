/*
 * Builds a subgroup UG from chosen elements of G, stores it in the workspace and shows its
 * elements and summary. On request it tests whether UG is normal and opens the operation tables of
 * UG and of the factor group. The cosets from that test pass on to the factor group steps, which
 * are skipped without them. Element lists, generators and cosets are all numbered from 1 with slot
 * 0 unused, so sizes are one larger than counts.
 */
#include "tasks/subgrouptask.h"

#include <optional>

#include "subgroup/cosets.h"
#include "subgroup/optables.h"
#include "subgroup/subgroupgen.h"
#include "subgroup/subgrouplines.h"
#include "tasks/elementanswer.h"
#include "tasks/guards.h"
#include "tasks/headings.h"
#include "values/kommtext.h"

namespace zyk {

namespace {

// Repeats until the number lies in 1..OrdG, so callers may index with it directly. A non-number
// still ends the whole task by exception.
int32_t readElement(TaskContext &ctx, const std::string &request) {
    for (;;) {
        const int32_t element = ReadElementAnswer(ctx, request);
        if (RequireElement(ctx, element)) return element;
    }
}

// Asks for generators until they give a subgroup other than G. EUG is
// filled 1-based; false when the user wants no new subgroup after UG = G.
bool readSubgroup(TaskContext &ctx, std::vector<int32_t> &EUG, SubgroupResult &ug) {
    MainView &view = ctx.view;
    const BaseGroup &G = *ctx.ws.G;
    for (;;) {
        const int32_t count = ctx.ReadNumberInRange("Anzahl der Erzeugenden von UG:", 1, kMaxSubgroupGenerators,
                                                    "Die Anzahl der Erzeugenden von UG muss zwischen 1 und " +
                                                        std::to_string(kMaxSubgroupGenerators) + " liegen !");
        view.AddLines(Memo::Memo1, {" Erzeugenden-Anzahl EAUG der Unter-Gruppe  = " + ctx.LastTyped, "",
                                    "Erzeugende Elemente  EUG[i]>1 (!)  der Unter-Gruppe UG :"});
        // Starting afresh in each round drops the generators of an attempt that gave all of G.
        EUG.assign(static_cast<size_t>(count) + 1, 0);
        for (int32_t i = 1; i <= count; ++i) {
            const int32_t e = readElement(ctx, std::to_string(i) + "-te Erzeugende der UG eingeben:");
            EUG[static_cast<size_t>(i)] = e;
            // LastTyped is the element number even after a cycle text, so the line reads number
            // first, then cycles.
            view.AddLine(Memo::Memo1, "EUG[" + std::to_string(i) + "]  =  " + ctx.LastTyped + "  =  " +
                                          G.ElemHPD[static_cast<size_t>(e)]);
        }
        // Each answer was put into the window title while it was read; the last one is removed
        // here.
        view.SetCaption(std::string());
        ug = GenerateSubgroup(G, EUG);
        if (!ug.wholeGroup) return true;
        view.SetCaption("UG=G");
        // "Ja" starts again with the number of generators. "Nein" ends the task before
        // SetSubgroup, so a subgroup stored earlier stays.
        if (!ctx.Ask("    UG  =  G \rSoll eine neue UG bestimmt werden ?")) return false;
    }
}

// UG's elements in Memo2, its summary in Memo1 and the labels.
void showSubgroup(TaskContext &ctx, const BaseGroup &G, const std::vector<int32_t> &EUG, const SubgroupResult &ug) {
    MainView &view = ctx.view;
    const int32_t OrdUG = ug.OrdUG;
    const std::vector<int32_t> &UGElem = ug.UGList;
    // The order of UG's centre, needed only for the summary line below.
    const int32_t centre = UGCentreOrder(G, UGElem, OrdUG, EUG);

    std::vector<std::string> elementLines;
    elementLines.reserve(static_cast<size_t>(OrdUG));
    for (int32_t i = 1; i <= OrdUG; ++i) elementLines.push_back(UGElementLine(G, i, UGElem[static_cast<size_t>(i)]));
    view.AddLines(Memo::Memo2, elementLines);

    const std::string numbers = GeneratorNumbersText(EUG);
    view.SetLabel(Label::ResultHeading, "UnterGruppe  UG" + numbers + "   von G");
    view.SetLabel(Label::ResultColumns, "    i   O(i)   G-Nr    HPD(i)");

    // This wipes the generator echo that readSubgroup wrote, and the summary below names the
    // generators again. The summary must therefore be added after this call.
    ShowGroupHeader(ctx);
    view.AddLines(Memo::Memo1, {"", "UnterGruppe UG :", G.Separator,
                                "  PermGrad(G)   =   " + std::to_string(G.PGrad) + " ,       " + KommText(ug.KommUG) +
                                    " ,      Ord(UG)  =  " + std::to_string(OrdUG) +
                                    "      |UGZentrum|  =  " + std::to_string(centre),
                                "  UnterGruppe  UG" + numbers + GeneratorCyclesText(G, EUG)});
}

// The normal test on request; the cosets of a normal UG, else none.
std::optional<CosetResult> normalTest(TaskContext &ctx, const BaseGroup &G, const SubgroupResult &ug) {
    // Declining the test gives the same empty result as a subgroup that is not normal, so the
    // caller handles both alike.
    if (!ctx.Ask("Soll der Normalteiler-Test\rfür UG durchgeführt werden ?")) return std::nullopt;
    MainView &view = ctx.view;
    CosetResult cosets = BuildCosets(G, ug.UGList, ug.OrdUG);
    view.AddLines(Memo::Memo2, {"", cosets.IsNormal ? " UG ist Normalteiler in G" : " UG ist  k e i n  Normalteiler"});
    if (!cosets.IsNormal) return std::nullopt;
    // These four lines come before the cosets and account for the 4 in the reservation. With a
    // normal UG of order 4 in a G of order 24 there are 6 cosets, hence 10 lines.
    std::vector<std::string> lines{"", " FaktorGruppe  G/UG :   Index = Ord(G/UG) = " + std::to_string(cosets.OrdFaG),
                                   G.Separator, " NebenKlassen von G/UG:"};
    lines.reserve(static_cast<size_t>(cosets.OrdFaG) + 4);
    for (int32_t c = 1; c <= cosets.OrdFaG; ++c)
        lines.push_back(CosetLine(cosets.CosetTab[static_cast<size_t>(c)], ug.OrdUG));
    view.AddLines(Memo::Memo2, lines);
    // Each line passed through the title; only the last one stays visible.
    view.SetCaption(lines.back());
    return cosets;
}

}  // namespace

void SubgroupTask(TaskContext &ctx) {
    MainView &view = ctx.view;
    // The reference stays good for the whole task because nothing in it replaces the group.
    const BaseGroup &G = *ctx.ws.G;
    view.SetMemo1Bold(true);
    view.SetLabel(Label::InputHeading, "Eingabewerte für eine Unter-Gruppe UG");
    ShowListHeadings(view);
    ShowGroupHeader(ctx);
    // Needed before any input, since the generators are looked up in the element list of G.
    if (!RequireGroup(ctx)) return;
    ctx.Message(
        "Achtung !\rVon nun an sind die Permutationen nur noch\rdurch ihr Element-Listen-Nr. einzugeben.\rZyklen-Texte "
        "wie ( 1 2 3 ) oder (1,2,3) werden auch angenommen.");

    std::vector<int32_t> EUG;
    SubgroupResult ug;
    // Past this point UG is a proper subgroup of G.
    if (!readSubgroup(ctx, EUG, ug)) return;
    // Stored before any further question, so UG is kept whatever the user answers below. The lists
    // are not moved, because the display and the tables still read them.
    ctx.ws.SetSubgroup(MadeSubgroup{ctx.ws.G, ug.UGList, EUG});
    showSubgroup(ctx, G, EUG, ug);
    // Runs before the UG table is offered, so the coset lines are already in Memo2 when that
    // window opens.
    const std::optional<CosetResult> cosets = normalTest(ctx, G, ug);

    // A table is built only to be shown, and goes when its window closes.
    if (ctx.Ask("Soll die OperationsTafel\rfür UG angezeigt werden ?"))
        ctx.dialogs.ShowTableWindow(BuildUGTable(G, ug.UGList, ug.OrdUG, ug.KommUG));

    // Without cosets there is no factor group to list or tabulate.
    if (!cosets) return;
    view.AddLines(Memo::Memo2, FaGListLines(G, cosets->CosetTab, cosets->OrdFaG, ug.OrdUG));
    // Removes the last coset line that normalTest left in the title.
    view.SetCaption(std::string());
    if (ctx.Ask("Soll die OperationsTafel\rfür FaG angezeigt werden ?"))
        ctx.dialogs.ShowTableWindow(BuildFaGTable(G, cosets->CosetTab, cosets->OrdFaG, ug.OrdUG));
}

}  // namespace zyk
