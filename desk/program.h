#pragma once
// The program's run from start to end: the application, the desk and the
// way out. main() is this alone; a test drives the same run through
// started.
#include <functional>

class Desk;

// started, if given, runs once the main window has had its first dispatch.
int RunProgram(int &argc, char **argv, const std::function<void(Desk &)> &started = {});
