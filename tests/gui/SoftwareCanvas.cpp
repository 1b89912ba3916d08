// The UI tests' software painter, built into this folder's executable too.
#include "tests/ui/SoftwareCanvas.cpp"  // NOLINT(bugprone-suspicious-include): on purpose
