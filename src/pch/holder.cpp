// The one source of the small libraries that hold a precompiled header for
// other targets to reuse; it only has to compile.
namespace {
[[maybe_unused]] constexpr int larkPchHolder = 0;
}
