/*
 * Hands the command line to Uruchom and exits with its result.
 */
#include "app/startup/Aplikacja.h"

int main(int argc, char** argv) { return Uruchom(argc, argv); }
