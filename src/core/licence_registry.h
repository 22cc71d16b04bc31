#pragma once

// The licences of what ships with the program, for an about or licences page. Sources are
// registered at start-up and run only when the list is first collected, so nothing is read
// at start.
//
//     LicenceRegistry::instance().addLicence([] { return std::vector<LicenceEntry>{...}; });
//     auto entries = LicenceRegistry::instance().collect();   // runs the sources once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ostrivane {

struct LicenceEntry {
    QStringList packages;    // what the licence covers
    QStringList paragraphs;  // the text, split at line breaks
};

class LicenceRegistry {
public:
    using Source = std::function<std::vector<LicenceEntry>()>;

    static LicenceRegistry& instance();

    void addLicence(Source source);
    // Every entry of every source; each source runs once, at the first collect after it was added.
    std::vector<LicenceEntry> collect();

    int sourceCount() const { return int(m_sources.size()); }
    int sourcesRun() const { return m_run; }
    // Forgets every source and entry (tests).
    void clear();

private:
    std::vector<Source> m_sources;
    std::vector<LicenceEntry> m_entries;
    int m_run = 0;
};

// One entry for `package` with `text`, split into paragraphs at line breaks.
LicenceEntry licenceEntryFromText(const QString& package, const QString& text);

} // namespace ostrivane
