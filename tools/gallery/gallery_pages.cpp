/*
 * Keeps the pages registered during static initialization in one list and hands out a copy sorted
 * by name.
 */
#include "gallery_pages.h"

#include <algorithm>

namespace gallery {
namespace {

std::vector<PageEntry>& registry()
{
    // Function-local, so it exists by the first registration, whatever order the files initialize
    // in.
    static std::vector<PageEntry> entries;
    return entries;
}

} // namespace

PageRegistrar::PageRegistrar(const char* name, PageBuilder build)
{
    registry().push_back({QString::fromUtf8(name), build});
}

std::vector<PageEntry> pages()
{
    auto all = registry();
    std::sort(all.begin(), all.end(), [](const PageEntry& a, const PageEntry& b) { return a.name < b.name; });
    return all;
}

} // namespace gallery
