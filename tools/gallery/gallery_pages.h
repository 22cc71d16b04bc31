#pragma once

// Component-family pages of the gallery. Each family adds one file under pages/ that registers
// its page with GALLERY_PAGE; the gallery renders every registered page under every look into
// "<page>-<look>.png" (and one right-to-left picture per page).

#include <QString>

#include <vector>

class QWidget;

namespace gallery {

using PageBuilder = QWidget* (*)();

struct PageEntry {
    QString name;
    PageBuilder build;
};

// Every registered page, sorted by name.
std::vector<PageEntry> pages();

struct PageRegistrar {
    PageRegistrar(const char* name, PageBuilder build);
};

} // namespace gallery

#define GALLERY_PAGE_CAT2(a, b) a##b
#define GALLERY_PAGE_CAT(a, b) GALLERY_PAGE_CAT2(a, b)
// GALLERY_PAGE("buttons", buildButtonsPage);  at namespace scope in a file under pages/.
#define GALLERY_PAGE(name, builder) \
    static const gallery::PageRegistrar GALLERY_PAGE_CAT(galleryPage_, __LINE__)(name, builder)
