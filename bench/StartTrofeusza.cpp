// The program's own start-up, exactly what main() runs, ended after the first paint.
#include "app/startup/Aplikacja.h"

int main(int argc, char** argv) { return Uruchom(argc, argv); }
