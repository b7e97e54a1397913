// A stand-in program for the launch tests: it writes each of its arguments on a
// line of its own into the file that LARK_LAUNCH_RECORD names, and exits.

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const char *record = std::getenv("LARK_LAUNCH_RECORD");
    if (!record)
        return 2;
    // Written beside the record and renamed, so a reader never sees half of it.
    char partial[4096];
    std::snprintf(partial, sizeof partial, "%s.part", record);
    std::FILE *out = std::fopen(partial, "wb");
    if (!out)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return std::rename(partial, record) == 0 ? 0 : 1;
}
