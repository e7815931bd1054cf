#pragma once

class Language;

// Qt's own texts (the file and folder choosers, the standard buttons of its boxes) and its forms
// of numbers and dates in the locale the loaded language file names, from Qt's translations
// folder; the built-in English texts get Qt's English. A later call replaces the earlier choice.
void UseLanguageForQt(const Language& language);
