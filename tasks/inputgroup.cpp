/*
 * Reads a degree and up to 100 generators, generates the group from them and shows its header,
 * element list, centre and timings. Typed texts go through comma rewriting, a bracket check and
 * spacing before the parser turns them into image arrays. One rejected generator sends the user
 * back to the degree question. The new group is built aside and replaces the one in the workspace
 * only after closure and analysis are done, so a cancelled run leaves the old group usable.
 */
#include "tasks/inputgroup.h"

#include "group/analysis.h"
#include "group/closure.h"
#include "group/cyclemessages.h"
#include "group/duration.h"
#include "group/elementlist.h"
#include "notation/brackets.h"
#include "notation/commanotation.h"
#include "notation/cycleformat.h"
#include "notation/cycleparser.h"
#include "platform/stopwatch.h"
#include "tasks/headings.h"

namespace zyk {

namespace {

// The question is whether to stop, so "Ja" means giving up the generation.
const char *const kWarning =
    "     W a r n u n g !\rDie Gruppe hat mehr als 1000 Elemente.\r"
    "Die Berechnung  k a n n   l ä n g e r  dauern.\rSoll die Berechnung beendet werden ?";

// One generator as typed and, once normalised, what the parser needs.
struct TypedGenerator {
    // Holds the text with commas rewritten, and from the end of readGenerator on with normalised
    // spacing too.
    std::string text;
    // The number of opening brackets, which the parser takes as the number of cycles.
    int32_t cycles = 0;
};

// Asks for generator i until its brackets pair up. Faults inside the cycles are left to
// parseGenerators, after all generators have been read.
TypedGenerator readGenerator(TaskContext &ctx, int32_t i) {
    const std::string request = std::to_string(i) + "-te Erzeugende eingeben:";
    for (;;) {
        const std::string asTyped = ctx.Input(request);
        // The rewriting works on a second string, because the message and the echo below quote the
        // answer exactly as it was typed.
        TypedGenerator typed{RewriteCommaNotation(asTyped)};
        BracketScan scan = ScanBrackets(typed.text);
        if (scan.OpenCount != scan.CloseCount) {
            // The message goes into the edit line rather than a dialog and stays there until an
            // answer with paired brackets clears it.
            ctx.view.SetEdit1(UnpairedGeneratorMessage(i, asTyped));
            continue;
        }
        ctx.view.AddLine(Memo::Memo1, "EPG[" + std::to_string(i) + "]  =  " + asTyped);
        typed.cycles = scan.OpenCount;
        ctx.view.SetEdit1(std::string());
        NormalizeSpacing(typed.text, scan);
        return typed;
    }
}

// Where the parser's messages stand on the screen.
constexpr int kCycleMessageX = 20;
constexpr int kCycleMessageY = 250;

// The image arrays of all generators, or nothing when one was rejected. A
// cycle whose first point is no number ends the task, as any number does.
bool parseGenerators(TaskContext &ctx, const std::vector<TypedGenerator> &EPG, int32_t degree,
                     std::vector<std::vector<int32_t>> &images) {
    // A rejection only clears this flag and the loop goes on, so the user sees the faults of all
    // generators in one round.
    bool accepted = true;
    // Slot 0 stays empty so that an index equals the generator's place in the list.
    images.assign(EPG.size(), {});
    for (size_t i = 1; i < EPG.size(); ++i) {
        ParsedGenerator parsed = ParseCheckedCycles(EPG[i].text, EPG[i].cycles, degree);
        // Thrown before this generator is echoed or its other faults are shown. RadioButtonClick
        // catches it and ends the task.
        if (parsed.Rejected() && parsed.errors.front().fault == CycleFault::NotANumber)
            throw ConversionError(parsed.errors.front().token);
        // Only the image array is moved out; the text and the errors of the same result are still
        // read below.
        images[i] = std::move(parsed.image);
        ctx.view.AddLine(Memo::Memo1, "Perm(" + std::to_string(i) + ")  =  " + parsed.imageText);
        for (const CycleError &error : parsed.errors)
            ctx.dialogs.ShowMessagePos(CycleMessage(error, static_cast<int32_t>(i)), kCycleMessageX, kCycleMessageY);
        if (parsed.Rejected()) accepted = false;
    }
    return accepted;
}

// Generation, analysis and output. G is replaced only when it completes.
void GenerateGroup(TaskContext &ctx, int32_t degree, const std::vector<std::vector<int32_t>> &generators) {
    MainView &view = ctx.view;
    int64_t start = 0, stop = 0;
    QueryPerformanceCounter(start);
    // Work happens on a fresh object, so anything holding the current group is undisturbed while
    // this one is incomplete.
    auto next = std::make_shared<BaseGroup>();
    next->PGrad = degree;
    next->Separator = std::string(80, '-');
    // The callback returns true to stop. At the warning limit the user decides; the other limit is
    // reported and always stops.
    const ClosureResult closure = GenerateClosure(generators, degree, next->ElemPerm, [&ctx](Limit limit) {
        if (limit == Limit::Warning) return ctx.Ask(kWarning);
        ctx.Message(OrderTooLargeMessage());
        return true;
    });
    if (!closure.complete) return;
    // BuildElementTexts receives nothing but the group, so the order and degree are stored in it
    // first.
    next->OrdG = closure.ElemCount;
    BuildElementTexts(*next);
    QueryPerformanceCounter(stop);
    const int64_t preparationMs = PhaseMilliseconds(start, stop, ctx.CounterFreq);
    view.SetLabel(Label::TimePreparation, "Zeit für Vorbereitung  =  " + FormatDuration(preparationMs));

    QueryPerformanceCounter(start);
    // The analysis must come before the handover: std::move leaves next empty, and the code below
    // reads the group through the workspace.
    AnalyseGroup(*next, closure);
    ctx.ws.SetGroup(std::move(next));
    ShowListHeadings(view);
    view.ShowElementList(ElementList(ctx.ws.G));
    // The second phase therefore includes filling the element list, not just the analysis.
    QueryPerformanceCounter(stop);
    const int64_t tableMs = PhaseMilliseconds(start, stop, ctx.CounterFreq);

    view.SetLabel(Label::TimeTable, "Zeit für OperationsTafel  =  " + FormatDuration(tableMs));
    // The total is the sum of the two phases, so time spent between the two measurements is not
    // counted.
    view.SetLabel(Label::TimeTotal, "Gesamt-Zeit  =  " + FormatDuration(preparationMs + tableMs));
    ShowGroupHeader(ctx);
    const CentreReport centre = ShowCentre(*ctx.ws.G);
    view.SetLabel(Label::ResultHeading, centre.label5);
    view.SetLabel(Label::ResultColumns, centre.label6);
    view.AddLines(Memo::Memo2, centre.memo2);
}

}  // namespace

void InputGroup(TaskContext &ctx) {
    MainView &view = ctx.view;
    view.SetMemo1Bold(true);
    view.SetLabel(Label::ResultHeading, "Berechnung  der  Grund-Gruppe   l ä u f t  !");

    int32_t degree = 0;
    std::vector<TypedGenerator> EPG;
    std::vector<std::vector<int32_t>> images;
    // After a rejection everything is asked again from the degree on; the lines already in Memo1
    // stay above the new ones.
    do {
        view.SetLabel(Label::InputHeading, "Eingabewerte für die Permutations-Grundgruppe G");
        view.SetEdit1(std::string());
        degree = ctx.ReadNumberInRange("Permutations-Grad eingeben:", 1, kMaxDegree, DegreeRangeMessage());
        view.AddLine(Memo::Memo1, "Permutations-Grad = " + ctx.LastTyped);
        const int32_t EA = ctx.ReadNumberInRange(
            "Anzahl  der Erzeugenden eingeben:", 0, kMaxGeneratorCount,
            "Die Anzahl der Erzeugenden muss zwischen 0 und " + std::to_string(kMaxGeneratorCount) + " liegen !");
        view.AddLine(Memo::Memo1, "Erzeugenden-Anzahl der Grundgruppe  = " + ctx.LastTyped);
        view.AddLines(Memo::Memo1, {std::string(80, '-'), "Erzeugende Permutationen  EPG[i]  der GrundGruppe :", ""});
        // One slot more than needed keeps the numbering from 1: two generators use slots 1 and 2.
        // With zero generators only slot 0 exists, nothing is asked or parsed, and the input
        // counts as accepted.
        EPG.assign(static_cast<size_t>(EA) + 1, TypedGenerator{});
        for (int32_t i = 1; i <= EA; ++i) EPG[static_cast<size_t>(i)] = readGenerator(ctx, i);
        view.AddLines(Memo::Memo1, {"", "", "Permutationen (Menge der PFE(i) für i=1,2,...,PGrad):"});
    } while (!parseGenerators(ctx, EPG, degree, images));

    std::vector<std::string> echo{"", "Permutationen(HPD) :"};
    // This second echo shows the normalised text, unlike the one printed while typing.
    for (size_t i = 1; i < EPG.size(); ++i) echo.push_back("EPG[" + std::to_string(i) + "]  =  " + EPG[i].text);
    view.AddLines(Memo::Memo1, echo);

    // Drops the unused slot 0, since the generation takes a list of real generators; it is empty
    // when none were entered.
    images.erase(images.begin());
    GenerateGroup(ctx, degree, images);
}

}  // namespace zyk
