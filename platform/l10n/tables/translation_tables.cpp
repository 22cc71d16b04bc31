// Holds the compiled-in translation resources; the library needs one source of its own.
namespace l10n::detail {
int translationTablesAnchor = 0;
}
