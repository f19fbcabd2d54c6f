/*
 * Hands control to dorvex::run and returns 0 after it.
 */
#include "run.h"

int main() { dorvex::run(); }
