#pragma once

// True when the desktop's language is German: the locale that names the language of messages
// (LC_ALL, then LC_MESSAGES, then LANG) starts with "de".
bool SystemLanguageIsGerman();
