/*
 * Tests for a generated G or a valid element number and reports a failure itself, so a caller only
 * has to stop or ask again.
 */
#include "tasks/guards.h"

namespace zyk {

bool RequireGroup(TaskContext &ctx) {
    // G is dereferenced before anything is known about it, so the workspace must hold a group
    // object even when none has been generated.
    if (ctx.ws.G->Exists()) return true;
    ctx.Message("Es gibt noch keine Grund-Gruppe G.\rBitte zuerst in Teilaufgabe 1 die Gruppe G eingeben !");
    return false;
}

bool RequireElement(TaskContext &ctx, int32_t element) {
    if (ctx.ws.G->ValidElement(element)) return true;
    ctx.Message("Ein Element mit der Nr. " + std::to_string(element) +
                " gibt es nicht.\rDie Element-Nummern gehen von 1 bis " + std::to_string(ctx.ws.G->OrdG) + " .");
    return false;
}

}  // namespace zyk
