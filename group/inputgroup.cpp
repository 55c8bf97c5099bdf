/*
 * Runs the dialogue that defines the group G and then computes and shows it. InputGroup reads the
 * degree, the number of generators and their cycle texts, and parses the texts into images; if one
 * is rejected, the whole input starts again. Only accepted images are encoded and handed to
 * GenerateGroup, which builds the new group in a local object and moves it into the workspace once
 * it is finished. The workspace carries the texts, images and timings between these steps.
 */
#include "group/inputgroup.h"

#include "group/analysis.h"
#include "group/closure.h"
#include "group/duration.h"
#include "group/summary.h"
#include "notation/brackets.h"
#include "notation/cycleformat.h"
#include "notation/cycleparser.h"
#include "platform/stopwatch.h"

namespace zyk {

namespace {

int32_t readDegree(TaskContext &ctx) {
    for (;;) {
        const int32_t degree = ctx.ReadNumber("Permutations-Grad eingeben:");
        // Leaves the loop only with a degree in 1..kMaxDegree, so the image arrays can be sized
        // from it without another check.
        if (degree >= 1 && degree <= kMaxDegree) return degree;
        ctx.Message("Der Permutations-Grad muss zwischen 1 und " + std::to_string(kMaxDegree) +
                    " liegen,\rda die Punkte höchstens zweistellig geschrieben werden !");
    }
}

int32_t readGeneratorCount(TaskContext &ctx) {
    for (;;) {
        const int32_t count = ctx.ReadNumber("Anzahl  der Erzeugenden eingeben:");
        // Zero is accepted; the loops over the generators then simply do not run.
        if (count >= 0 && count <= kMaxGeneratorCount) return count;
        ctx.Message("Die Anzahl der Erzeugenden muss zwischen 0 und " + std::to_string(kMaxGeneratorCount) +
                    " liegen !");
    }
}

void readGenerator(TaskContext &ctx, int32_t i) {
    Workspace &ws = ctx.ws;
    const std::string request = std::to_string(i) + "-te Erzeugende eingeben:";
    for (;;) {
        // A reference into EPG: each new answer overwrites the refused one, and the accepted text
        // stays there for the parser.
        std::string &text = ws.EPG[static_cast<size_t>(i)];
        text = ctx.dialogs.InputBox(request, ws.InputPrompt, std::string());
        BracketScan scan = ScanBrackets(text);
        ws.OpenCount = scan.OpenCount;
        ws.CloseCount = scan.CloseCount;
        // Only unequal bracket counts are caught at this point; the other faults come out in
        // parseGenerators, after all generators have been typed.
        if (scan.OpenCount != scan.CloseCount) {
            ctx.view.SetEdit1(" Falsche Eingabe EPG[" + std::to_string(i) + "]  =  " + text);
            continue;
        }
        // Must come before NormalizeSpacing, so that Memo1 shows the text as it was typed.
        ctx.view.AddLine(Memo::Memo1, "EPG[" + std::to_string(i) + "]  =  " + text);
        ws.CycleCount[static_cast<size_t>(i)] = scan.OpenCount;
        ctx.view.SetEdit1(std::string());
        NormalizeSpacing(text, scan);
        // The length and positions are taken from scan only after NormalizeSpacing has worked with
        // it, and the vectors are moved out last because scan is not used again.
        ws.CurLen = scan.CurLen;
        ws.OpenPos = std::move(scan.OpenPos);
        ws.ClosePos = std::move(scan.ClosePos);
        return;
    }
}

void parseGenerators(TaskContext &ctx, int32_t degree) {
    Workspace &ws = ctx.ws;
    // Cleared for each round; a value left from a rejected round would make InputGroup repeat
    // forever.
    ws.InputError = 0;
    for (int32_t i = 1; i <= ws.EA; ++i) {
        const size_t slot = static_cast<size_t>(i);
        ParsedGenerator parsed = ParseCycles(ws.EPG[slot], i, ws.CycleCount[slot], degree);
        // These two keep the values of the last generator parsed, as each pass overwrites them.
        ws.ValResult = parsed.valResult;
        ws.ValCode = parsed.valCode;
        ws.GenImage[slot] = std::move(parsed.image);
        ws.GenImageText[slot] = std::move(parsed.imageText);
        ctx.view.AddLine(Memo::Memo1, parsed.memoLine);
        for (const std::string &message : parsed.messages)
            ctx.dialogs.ShowMessagePos(message, kParserMessageX, kParserMessageY);
        // The loop goes on after a rejected generator, so the user sees the messages for all of
        // them in one round.
        if (parsed.rejected) ws.InputError = 10;
    }
}

// Generation, analysis and output. G is replaced only when it completes.
void GenerateGroup(TaskContext &ctx, int32_t degree, const std::vector<std::string> &genKeys) {
    Workspace &ws = ctx.ws;
    QueryPerformanceCounter(ws.StartCount);
    BaseGroup next;
    next.PGrad = degree;
    next.Separator = std::string(80, '-');
    const ClosureResult closure = GenerateClosure(genKeys, degree, next.ElemPerm, ctx.dialogs);
    // A stopped generation leaves here with ws.G untouched, so the previous group remains in
    // place.
    if (!closure.complete) return;
    next.OrdG = closure.ElemCount;
    // Needs OrdG from the line before, and must precede AnalyseGroup, which reads ElemHPD for the
    // generator text.
    BuildElementTexts(next);
    QueryPerformanceCounter(ws.StopCount);
    ws.LastMs = PhaseMilliseconds(ws.StartCount, ws.StopCount, ws.CounterFreq);
    // The first phase sets the total and the second adds to it, so nothing carries over from an
    // earlier group.
    ws.TotalMs = ws.LastMs;
    ws.TimeText = FormatDuration(ws.LastMs);
    ctx.view.SetLabel(7, "Zeit für Vorbereitung  =  " + ws.TimeText);

    QueryPerformanceCounter(ws.StartCount);
    AnalyseGroup(next, closure);
    BuildElementList(next);
    // From here on next is moved from, so the output below reads ws.G.
    ws.G = std::move(next);
    ctx.view.SetLabel(4, "Element-Liste der Grund-Gruppe G");
    ctx.view.SetLabel(3, " Nr / Ord / Element");
    ctx.view.ShowElementList(ws.G.ListLines);
    // Read after the list has been shown, so the second phase includes the time for displaying it.
    QueryPerformanceCounter(ws.StopCount);
    ws.LastMs = PhaseMilliseconds(ws.StartCount, ws.StopCount, ws.CounterFreq);
    ws.TotalMs += ws.LastMs;

    ctx.view.SetLabel(8, "Zeit für OperationsTafel  =  " + FormatDuration(ws.LastMs));
    // Replaces the text of the first phase; TimeText ends up holding the total.
    ws.TimeText = FormatDuration(ws.TotalMs);
    ctx.view.SetLabel(9, "Gesamt-Zeit  =  " + ws.TimeText);
    ShowGroupHeader(ctx);
    const CentreReport centre = ShowCentre(ws.G);
    ctx.view.SetLabel(5, centre.label5);
    ctx.view.SetLabel(6, centre.label6);
    ctx.view.AddLines(Memo::Memo2, centre.memo2);
    ws.NrSetText = centre.nrSetText;
}

}  // namespace

void InputGroup(TaskContext &ctx) {
    Workspace &ws = ctx.ws;
    MainView &view = ctx.view;
    view.SetMemo1Bold(true);
    view.SetLabel(5, "Berechnung  der  Grund-Gruppe   l ä u f t  !");

    int32_t degree = 0;
    // A rejected generator sends the user back to the degree, since the arrays below depend on
    // both the degree and the count.
    do {
        view.SetLabel(1, "Eingabewerte für die Permutations-Grundgruppe G");
        view.SetEdit1(std::string());
        degree = readDegree(ctx);
        view.AddLine(Memo::Memo1, "Permutations-Grad = " + view.Caption());
        ws.EA = readGeneratorCount(ctx);
        // One extra slot, because generators are numbered from 1; the image arrays likewise keep
        // slot 0 unused for points 1..degree.
        const size_t slots = static_cast<size_t>(ws.EA) + 1;
        ws.GenImageText.assign(slots, std::string());
        ws.EPG.assign(slots, std::string());
        ws.GenImage.assign(slots, std::vector<int32_t>(static_cast<size_t>(degree) + 1, 0));
        ws.CycleCount.assign(slots, 0);
        view.AddLine(Memo::Memo1, "Erzeugenden-Anzahl der Grundgruppe  = " + view.Caption());
        view.AddLines(Memo::Memo1, {std::string(80, '-'), "Erzeugende Permutationen  EPG[i]  der GrundGruppe :", ""});
        for (int32_t i = 1; i <= ws.EA; ++i) readGenerator(ctx, i);
        view.AddLines(Memo::Memo1, {"", "", "Permutationen (Menge der PFE(i) für i=1,2,...,PGrad):"});
        parseGenerators(ctx, degree);
    } while (ws.InputError > 0);

    std::vector<std::string> echo{"", "Permutationen(HPD) :"};
    // EPG now holds the texts after spacing was normalized, so this echo can differ from the lines
    // written while typing.
    for (int32_t i = 1; i <= ws.EA; ++i) echo.push_back("EPG[" + std::to_string(i) + "]  =  " + ws.EPG[static_cast<size_t>(i)]);
    view.AddLines(Memo::Memo1, echo);

    std::vector<std::string> genKeys(static_cast<size_t>(ws.EA) + 1);
    // Encoded only after the loop has ended, when each image array has been accepted for this
    // degree.
    for (int32_t g = 1; g <= ws.EA; ++g)
        genKeys[static_cast<size_t>(g)] = EncodeImageKey(ws.GenImage[static_cast<size_t>(g)], degree);
    GenerateGroup(ctx, degree, genKeys);
}

}  // namespace zyk
