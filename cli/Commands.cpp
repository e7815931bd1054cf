/*
 * Holds the command line's two tables, every option and every command, and finds a command by its
 * name. Both tables are function-local statics, built once on the first call and returned by
 * reference. The CliOption and CliCommand pointers taken from them, such as an item's Option or
 * FindCommand's result, therefore stay valid until the program ends. The man page walks both
 * tables in their stored order, so an entry's place in a table is its place in that text. A
 * command is tied to its options only by each option's Command string, which has to equal the
 * command's Name.
 */
#include "cli/Commands.h"
#include "cli/CreateCommand.h"
#include "cli/HashCommand.h"
#include "cli/InfoCommand.h"
#include "cli/ShowCommand.h"
#include "cli/ToolsCommand.h"
#include "cli/VerifyCommand.h"

// Each entry is one option in one place, so an option that several commands take (help, jobs,
// quiet, type and others) appears once per command, each with its own help text. A Help of nullptr
// leaves the option to the synopsis: the man page gives it no entry of its own unless it is --help
// or --version, which have fixed wording. So tools, whose options all lack Help, gets only its
// --help listed, and hash gets no option entry at all.
const std::vector<CliOption>& CliOptions()
{
    using enum OptionPlace;
    // The three options outside any command come first, with Command set to nullptr. The man page
    // tests Place before it reads Command, so that nullptr is never compared. A Value such as
    // "FILE" or "N" marks an option that takes an argument and is printed in italics after the
    // long form; a Short other than 0 is printed as a one-letter form before it.
    static const std::vector<CliOption> options{
        {BeforeCommand, nullptr, OptionId::Version, "version", 0, nullptr, nullptr},
        {BeforeCommand, nullptr, OptionId::Help, "help", 'h', nullptr, nullptr},
        {Anywhere, nullptr, OptionId::Sounds, "sounds", 0, nullptr,
         "job commands play the sound events set up for the desktop program\n"
         "(without it the command line stays silent)"},

        {Command, "hash", OptionId::Crc32, "crc32", 0, nullptr, nullptr},
        {Command, "hash", OptionId::Md5, "md5", 0, nullptr, nullptr},
        {Command, "hash", OptionId::Sha1, "sha1", 0, nullptr, nullptr},
        {Command, "hash", OptionId::Sha256, "sha256", 0, nullptr, nullptr},
        {Command, "hash", OptionId::Sha512, "sha512", 0, nullptr, nullptr},
        {Command, "hash", OptionId::Blake2b, "blake2b", 0, nullptr, nullptr},

        {Command, "create", OptionId::Type, "type", 0, "TYPE", nullptr},
        {Command, "create", OptionId::Tag, "tag", 0, nullptr,
         "sha1, sha256, sha512, blake2b: BSD tag lines, as sha256sum --tag\n"
         "writes them (\"SHA256 (name) = digest\")"},
        {Command, "create", OptionId::Name, "name", 0, "FILE",
         "the checksum file's name inside DIR (default: the folder's name\n"
         "with \".sfv\", \".md5\", \".sha1\", \".sha256\", \".sha512\" or \".b2\";\n"
         "md5v4: \"md5sum.txt\")"},
        {Command, "create", OptionId::Replace, "replace", 0, nullptr,
         "an existing checksum file is deleted and written anew"},
        {Command, "create", OptionId::Import, "import", 0, nullptr,
         "an existing checksum file is continued with the files it lacks"},
        {Command, "create", OptionId::CommentFile, "comment-file", 0, "FILE",
         "the lines of FILE go into the comment block of a new SFV file"},
        {Command, "create", OptionId::Jobs, "jobs", 'j', "N",
         "files read at once: 1 reads one file after the other; more read the\n"
         "next files ahead on that many threads (default: one per core)"},
        {Command, "create", OptionId::Quiet, "quiet", 'q', nullptr,
         "only names that were not written are printed, then the summary"},
        {Command, "create", OptionId::Help, "help", 'h', nullptr, nullptr},

        {Command, "tools", OptionId::Type, "type", 0, "TYPE", nullptr},
        {Command, "tools", OptionId::Tag, "tag", 0, nullptr, nullptr},
        {Command, "tools", OptionId::Name, "name", 0, "FILE", nullptr},
        {Command, "tools", OptionId::Replace, "replace", 0, nullptr, nullptr},
        {Command, "tools", OptionId::Jobs, "jobs", 'j', "N", nullptr},
        {Command, "tools", OptionId::Report, "report", 0, "FILE", nullptr},
        {Command, "tools", OptionId::Quiet, "quiet", 'q', nullptr, nullptr},
        {Command, "tools", OptionId::Every, "every", 0, "SECONDS", nullptr},
        {Command, "tools", OptionId::Help, "help", 'h', nullptr, nullptr},

        {Command, "verify", OptionId::Quick, "quick", 0, nullptr,
         "files the folder's check record lists as verified are not read again"},
        {Command, "verify", OptionId::Full, "full", 0, nullptr, "every file is read (default: the VerifyMode setting)"},
        {Command, "verify", OptionId::IgnoreMissing, "ignore-missing", 0, nullptr,
         "entries whose files are absent are passed over, as sha256sum does;\n"
         "a list none of whose files is present is an error"},
        {Command, "verify", OptionId::Jobs, "jobs", 'j', "N",
         "files read at once: 1 reads one file after the other; more read the\n"
         "next files ahead on that many threads (default: one per core)"},
        {Command, "verify", OptionId::Report, "report", 0, "FILE",
         "the results are also saved as a report: CSV or JSON by the name's\n"
         "extension; - writes JSON to standard output (the entry lines and the\n"
         "summary then go to standard error)"},
        {Command, "verify", OptionId::Quiet, "quiet", 'q', nullptr,
         "only entries that are not OK are printed, then the summary; no\n"
         "progress line"},
        {Command, "verify", OptionId::Help, "help", 'h', nullptr, nullptr},
    };
    // The reference points at the static vector, so pointers into it outlive every call.
    return options;
}

// Each command has four texts and a run function. Usage is its line in the program's help: a
// synopsis, at least two spaces, then a summary in parentheses that has to end the string. The man
// page splits it at the first "  (" and only when the last character is ')'. For example, info's
// line gives the synopsis "info PATH..." and the summary "File facts and access tests; exit 1 when
// a path does not exist.". The create line has no parentheses, so all of it is the synopsis and
// there is no summary.
const std::vector<CliCommand>& CliCommands()
{
    // In HelpBefore, the man page reads a line starting "Usage: " as a synopsis, and so is each
    // later indented line that begins with the program's name. Indented lines that do not begin
    // with the name are joined onto the synopsis above them. Lines like "verify:  text" (lowercase
    // word, colon, space) become tagged paragraphs, other indented lines stand alone, and a blank
    // line ends a paragraph. HelpAfter is placed after the command's option list; an empty one
    // adds nothing.
    static const std::vector<CliCommand> commands{
        {"hash",
         "hash --crc32|--md5|--sha1|--sha256|--sha512|--blake2b FILE...   (the checksum of each file; exit 1 when "
         "one cannot be read)",
         "Usage: quorvane-cli hash --crc32|--md5|--sha1|--sha256|--sha512|--blake2b FILE...\n", "", RunHashCommand},
        {"info", "info PATH...   (file facts and access tests; exit 1 when a path does not exist)",
         "Usage: quorvane-cli info PATH...\n", "", RunInfoCommand},
        {"create",
         "create --type sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b [--tag] [--name FILE] "
         "[--replace|--import] [--comment-file FILE] [--quiet] DIR",
         "Usage: quorvane-cli create --type sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b\n"
         "                           [--tag] [--name FILE] [--replace | --import]\n"
         "                           [--comment-file FILE] [--quiet] DIR\n"
         "Writes a checksum file for the files of DIR (md5v4: of the whole tree, with paths);\n"
         "hidden files, marker files and checksum files are left out.\n",
         "Without --replace or --import an existing checksum file is kept and nothing is written.\n"
         "Prints \"<name>: WRITTEN\" per file (\"NOT WRITTEN (<reason>)\" for a name the layout\n"
         "cannot hold) and a summary line. Exit status: 0 all written, 1 a file could not be read\n"
         "or its name not written, 2 the folder or checksum file could not be used or the\n"
         "arguments are wrong.\n",
         RunCreateCommand},
        {"show", "show FILE      (the layout, entries, comments and missing files of a checksum file)",
         "Usage: quorvane-cli show FILE\n", "", RunShowCommand},
        {"tools", "tools verify|create|missing ... DIR...   (the Tools tasks over whole trees; tools --help)",
         "Usage: quorvane-cli tools verify [--jobs N] [--report FILE] [--quiet] [--every SECONDS] DIR...\n"
         "       quorvane-cli tools create --type sfv|md5v1|md5v2|md5v3|md5v4|sha1|sha256|sha512|blake2b\n"
         "                                 [--tag] [--name FILE] [--replace]\n"
         "                                 [--jobs N] [--quiet] DIR...\n"
         "       quorvane-cli tools missing [--report FILE] [--quiet] DIR...\n"
         "verify:  every checksum file found in the trees (SFV, MD5, md5sum.txt, SHA-1, SHA-256,\n"
         "         SHA-512, BLAKE2b: by extension, or named SHA256SUMS and the like) is verified,\n"
         "         folder by folder; one line per entry (<path>: OK | FAILED | MISSING | SKIPPED |\n"
         "         I/O ERROR (<reason>)).\n"
         "create:  one checksum file per folder (default name: the folder's name with \".sfv\",\n"
         "         \".md5\", \".sha1\", \".sha256\", \".sha512\" or \".b2\"; --name: that name in every\n"
         "         folder); md5v4: one \"md5sum.txt\" per tree with paths. --tag: BSD tag lines.\n"
         "         An existing checksum file is kept (and reported) unless --replace.\n"
         "missing: lists the files that the checksum files of the trees name but that are gone.\n"
         "--jobs N: files read at once (default: one per core; 1 reads one file after the other).\n"
         "--report FILE: verify and missing also save the results as CSV or JSON (by the name's\n"
         "         extension; - writes JSON to standard output). --quiet: only entries that are not\n"
         "         OK are printed.\n"
         "--every SECONDS: verify runs again and again, SECONDS after the end of each run, until\n"
         "         SIGINT or SIGTERM (then after the file being read); each run prints its entries\n"
         "         and summary line (and rewrites the report), the timer's events go to standard\n"
         "         error. The exit status is that of the last run that ended.\n"
         "Skip lists apply when they are switched on. A summary line follows. Exit status: 0 all\n"
         "correct or written, 1 a file wrong, missing or unreadable, or its name not written\n"
         "(NOT WRITTEN (<reason>): the layout cannot hold it), or no checksum file found by verify\n"
         "or missing, 2 a checksum file or folder could not be used or the arguments are wrong.\n",
         "", RunToolsCommand},
        {"verify",
         "verify [--quick|--full] [--ignore-missing] [--jobs N] [--report FILE] [--quiet] FILE...   (exit 0 all correct, 1 "
         "wrong/missing/unreadable, 2 unusable)",
         "Usage: quorvane-cli verify [--quick | --full] [--ignore-missing] [--jobs N]\n"
         "                           [--report FILE] [--quiet] FILE...\n"
         "Verifies every file each checksum file (SFV, MD5, SHA-1, SHA-256, SHA-512, BLAKE2b)\n"
         "lists and prints one line per entry:\n"
         "  <name>: OK | FAILED | MISSING | SKIPPED | I/O ERROR (<reason>) | INVALID (<reason>)\n"
         "then \"Passed N, Failed N, Skipped N, Missing N, I/O errors N\" (and \", Invalid entries N\"\n"
         "when lines hold no usable checksum). A checksum file of the job that a list names is\n"
         "skipped with a note, never judged.\n",
         "Wrong files get the bad-file action of the settings; a confirmed delete is answered No.\n"
         "Exit status: 0 all correct, 1 a file wrong, missing or unreadable, a line invalid or a\n"
         "checksum file without entries, 2 a checksum file could not be read or the arguments\n"
         "are wrong.\n",
         RunVerifyCommand},
    };
    return commands;
}

// Matches the exact, case-sensitive name, walking the table from its start, so a name listed twice
// would only ever reach its first entry. An unknown or empty name gives nullptr, as no Name in the
// table is empty.
const CliCommand* FindCommand(std::string_view name)
{
    for (const CliCommand& command : CliCommands())
        if (name == command.Name) return &command;
    return nullptr;
}
