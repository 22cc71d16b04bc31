/*
 * Reads translation tables from JSON resources and keeps the parsed ones in a static hash. load()
 * checks the code, then looks in the hash, then opens the resource. A missing or damaged table
 * gives nothing and is not remembered, so the next call tries again.
 */
#include "generated/codegen_loader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QtGlobal>

namespace ostrivane {

namespace {

const QString kTablesDir = QStringLiteral(":/translations");

// Parsed once per run; the tables are constant.
QHash<QString, l10n::Table>& parsedTables()
{
    static QHash<QString, l10n::Table> tables;
    return tables;
}

} // namespace

std::optional<l10n::Table> CodegenLoader::load(const QString&, const QString& localeCode)
{
    // "en" matches, "en_US" and "EN" do not. The pattern also keeps slashes and dots out of the
    // resource path built below.
    static const QRegularExpression kBareCode(QStringLiteral("^[a-z]{2,3}$"));
    if (!kBareCode.match(localeCode).hasMatch())
        return std::nullopt;
    auto& tables = parsedTables();
    const auto cached = tables.constFind(localeCode);
    if (cached != tables.constEnd())
        return *cached;
    QFile file(kTablesDir + QLatin1Char('/') + localeCode + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // A JSON array parses without an error but is no table, hence the second test.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // The table check test keeps this from shipping; say so loudly if it ever does.
        qWarning().noquote() << "CodegenLoader: the table of" << localeCode << "is damaged:" << error.errorString();
        return std::nullopt;
    }
    tables.insert(localeCode, doc.object());
    return doc.object();
}

QStringList CodegenLoader::availableLocales()
{
    QStringList out;
    const auto names = QDir(kTablesDir).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    // Drops the five characters of ".json": "ar.json" becomes "ar".
    for (const QString& name : names)
        out << name.chopped(5);
    return out;
}

} // namespace ostrivane
