/*
 * Collects licence entries lazily: sources are queued, and collect() runs the ones not yet run and
 * returns a copy of everything gathered so far.
 */
#include "core/licence_registry.h"

namespace ostrivane {

LicenceRegistry& LicenceRegistry::instance()
{
    static LicenceRegistry registry;
    return registry;
}

void LicenceRegistry::addLicence(Source source)
{
    m_sources.push_back(std::move(source));
}

std::vector<LicenceEntry> LicenceRegistry::collect()
{
    // m_run counts the sources already handled and persists between calls, so a source added after
    // one collect is the only one run by the next.
    while (m_run < int(m_sources.size())) {
        const Source& source = m_sources[std::size_t(m_run++)];
        if (!source)
            continue;
        for (LicenceEntry& entry : source())
            m_entries.push_back(std::move(entry));
    }
    return m_entries;
}

void LicenceRegistry::clear()
{
    m_sources.clear();
    m_entries.clear();
    m_run = 0;
}

LicenceEntry licenceEntryFromText(const QString& package, const QString& text)
{
    LicenceEntry entry;
    entry.packages = {package};
    // Empty lines are kept as empty paragraphs: a text with one blank line between two others
    // gives three.
    entry.paragraphs = text.split(QLatin1Char('\n'));
    return entry;
}

} // namespace ostrivane
