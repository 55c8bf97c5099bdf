#pragma once
// The percent text of every progress bar stands over the filled part as
// well as over the empty one; both must be easy to read.
void MakeProgressTextReadable();
