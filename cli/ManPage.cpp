/*
 * Builds the whole troff man page from the command tables. It writes a synopsis for each option
 * taken before the command and for each command, then fixed description text, one subsection per
 * command made from its help texts and options, the options outside commands, and fixed closing
 * sections. Each command's help text is cut into parts (usage forms, tagged paragraphs, indented
 * lines, prose) by how it is laid out for a terminal, and each part becomes a troff request. Text
 * from the tables goes through Escaped, and line by line through Shielded.
 */
#include "cli/ManPage.h"

#include "cli/Commands.h"

#include "base/Text.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kProgramName = "quorvane-cli";

// Hyphens count as word characters, so "--ignore-missing" or "md5v4" is one word.
bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
}

// Text as troff prints it: backslashes escaped, and the hyphens of options ("--name") and of the
// program's name written as minus signs, so that what one types is copied as typed.
std::string Escaped(std::string_view text)
{
    std::string out;
    bool inOption = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A hyphen starts an option when it opens the text or follows a non-word character, and
        // every later hyphen in that same word stays inside the option. In "--ignore-missing" all
        // three hyphens become "\-". In "SHA-512" the hyphen follows a letter and is left as it
        // is.
        if (c == '-' && (inOption || at == 0 || !IsWordChar(text[at - 1]))) inOption = true;
        else if (!IsWordChar(c)) inOption = false;
        // "\(rs" is troff's name for a backslash character.
        if (c == '\\') out += "\\(rs";
        else if (c == '-' && inOption) out += "\\-";
        else out += c;
    }
    // The hyphen in the program's name follows a letter, so the loop leaves it alone, and the
    // plain name is still there to be replaced.
    return ReplaceAll(out, kProgramName, "quorvane\\-cli");
}

// A line of troff input that begins with a control character would be read as a request.
std::string Shielded(std::string line)
{
    if (!line.empty() && (line.front() == '.' || line.front() == '\'')) line.insert(0, "\\&");
    return line + "\n";
}

std::string TextLine(std::string_view text)
{
    return Shielded(Escaped(text));
}

// A synopsis: what one types in bold, the names of values (FILE, DIR, N) in italics.
std::string Marked(std::string_view text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        // Characters outside words, such as "|", "[" or ".", are copied one at a time, escaped but
        // with no font change.
        if (end == at) {
            out += Escaped(text.substr(at, 1));
            ++at;
            continue;
        }
        const std::string_view word = text.substr(at, end - at);
        bool valueName = true;
        // Only all-uppercase words are value names. "FILE", "DIR" and "N" go in italics; "--name",
        // "sfv" and "md5v4" go in bold, because hyphens, lowercase letters and digits are not
        // uppercase.
        for (const char c : word) valueName = valueName && std::isupper(static_cast<unsigned char>(c)) != 0;
        out += (valueName ? "\\fI" : "\\fB") + Escaped(word) + "\\fR";
        at = end;
    }
    return out;
}

std::string SynopsisLine(std::string_view synopsis)
{
    // .SY and .YS are the man macros that open and close a synopsis, with the program's name as
    // its command.
    return ".SY " + Escaped(kProgramName) + "\n" + Shielded(Marked(synopsis)) + ".YS\n";
}

// Splits at each "\n" without keeping the newline. A trailing newline adds no empty last line, so
// "a\nb\n" gives {"a", "b"}, while "a\n\nb" keeps the empty middle line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A command's line in the program's help: its synopsis, then, after a gap, its summary in
// parentheses.
struct UsageLine {
    std::string_view Synopsis;
    std::string Summary;
};

UsageLine SplitUsage(std::string_view usage)
{
    const std::size_t gap = usage.find("  (");
    // Without a "  (" gap, or when the text does not end in ')', the whole trimmed text is the
    // synopsis and there is no summary.
    if (gap == std::string_view::npos || usage.back() != ')') return {Trim(usage), {}};
    const std::string_view inParentheses = Trim(usage.substr(gap));
    // The parentheses are dropped, the first letter is made uppercase and a period is added:
    // "(file facts ...)" becomes "File facts ....".
    std::string summary(inParentheses.substr(1, inParentheses.size() - 2));
    if (!summary.empty())
        summary.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(summary.front())));
    return {Trim(usage.substr(0, gap)), summary + "."};
}

// The parts of a command's help text, as its lines are laid out for a terminal.
enum class PartKind {
    Usage,    // "Usage: quorvane-cli ..." and more forms below it, continued on indented lines
    Tagged,   // "verify:  text", continued on indented lines
    Indented, // an indented line of its own, such as a list of outcomes
    Prose,    // running text
};

struct HelpPart {
    PartKind Kind;
    std::string Tag;
    std::vector<std::string> Lines;
};

// A tag is a run of lowercase letters followed by ": " and more text. "verify:  every" is tagged
// with colon 6, while "Exit status: 0" is not, because of its capital and its space.
bool IsTagged(std::string_view line, std::size_t& colon)
{
    colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon + 1 >= line.size() || line[colon + 1] != ' ')
        return false;
    for (std::size_t at = 0; at < colon; ++at)
        if (!std::islower(static_cast<unsigned char>(line[at]))) return false;
    return true;
}

std::vector<HelpPart> HelpParts(std::string_view help)
{
    std::vector<HelpPart> parts;
    bool open = false; // the last part may take the next line
    for (const std::string_view line : Lines(help)) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) {
            open = false;
            continue;
        }
        // Indentation is read from the untrimmed line, since trimmed has lost it.
        const bool indented = line.front() == ' ';
        const PartKind last = parts.empty() ? PartKind::Prose : parts.back().Kind;
        std::size_t colon = 0;
        if (trimmed.starts_with("Usage: ")) {
            // Six characters take off "Usage:"; Trim removes the space, leaving the program's
            // name, which PartText later strips.
            parts.push_back({PartKind::Usage, {}, {std::string(Trim(trimmed.substr(6)))}});
        } else if (open && indented && last == PartKind::Usage) {
            // An indented line that begins with the program's name is another usage form, such as
            // the second form of tools. Any other indented line continues the last form on the
            // same line.
            if (trimmed.starts_with(kProgramName)) parts.push_back({PartKind::Usage, {}, {std::string(trimmed)}});
            else (parts.back().Lines.back() += ' ') += trimmed;
        } else if (open && indented && last == PartKind::Tagged) {
            parts.back().Lines.emplace_back(trimmed);
        } else if (indented) {
            parts.push_back({PartKind::Indented, {}, {std::string(trimmed)}});
        } else if (IsTagged(trimmed, colon)) {
            parts.push_back({PartKind::Tagged,
                             std::string(trimmed.substr(0, colon + 1)),
                             {std::string(Trim(trimmed.substr(colon + 1)))}});
        } else if (open && last == PartKind::Prose) {
            parts.back().Lines.emplace_back(trimmed);
        } else {
            parts.push_back({PartKind::Prose, {}, {std::string(trimmed)}});
        }
        open = true;
    }
    return parts;
}

std::string PartText(const HelpPart& part)
{
    std::string text;
    switch (part.Kind) {
    // A Usage part holds a single line, since its continuations are appended to that line.
    case PartKind::Usage: {
        std::string_view form = part.Lines.front();
        if (form.starts_with(kProgramName)) form = Trim(form.substr(kProgramName.size()));
        return SynopsisLine(form);
    }
    case PartKind::Tagged: text = ".TP\n\\fB" + Escaped(part.Tag) + "\\fR\n"; break;
    case PartKind::Indented: text = ".IP\n"; break;
    case PartKind::Prose: text = ".PP\n"; break;
    }
    for (const std::string& line : part.Lines) text += TextLine(line);
    return text;
}

// What an option does that the help names in a synopsis only.
const char* UnlistedHelp(const CliOption& option)
{
    // --help is the only option whose wording depends on whether it belongs to a command.
    switch (option.Id) {
    case OptionId::Help:
        return option.Command ? "prints the help of the command and ends"
                              : "prints the commands and the options "
                                "taken anywhere on the line, and ends";
    case OptionId::Version: return "prints the version and ends";
    default: return nullptr;
    }
}

std::string OptionEntry(const CliOption& option)
{
    // An option with no help of its own and none here, such as create's --type, gets no entry.
    const char* help = option.Help ? option.Help : UnlistedHelp(option);
    if (!help) return {};
    std::string text = ".TP\n";
    if (option.Short != 0) text += "\\fB\\-" + std::string(1, option.Short) + "\\fR, ";
    text += "\\fB" + Escaped(std::string("--") + option.Name) + "\\fR";
    if (option.Value) text += " \\fI" + Escaped(option.Value) + "\\fR";
    text += "\n";
    for (const std::string_view line : Lines(help)) text += TextLine(line);
    // Only options taken anywhere carry this sentence, which OPTIONS needs because it lists them
    // with the options placed before the command.
    if (option.Place == OptionPlace::Anywhere)
        text += ".br\nIt may stand anywhere on the line, before or after the command name.\n";
    return text;
}

std::string CommandSection(const CliCommand& command)
{
    std::string text = ".SS " + Escaped(command.Name) + "\n";
    const std::vector<HelpPart> parts = HelpParts(command.HelpBefore);
    std::size_t part = 0;
    // The usage forms come first, then the summary from the Usage line, then the rest of
    // HelpBefore, the command's options in table order, and HelpAfter.
    for (; part < parts.size() && parts[part].Kind == PartKind::Usage; ++part) text += PartText(parts[part]);
    const UsageLine usage = SplitUsage(command.Usage);
    if (!usage.Summary.empty()) text += ".PP\n" + TextLine(usage.Summary);
    for (; part < parts.size(); ++part) text += PartText(parts[part]);
    // Place is tested first, so Command is never read when it is nullptr. An option whose Command
    // matches no command name is listed under no command.
    for (const CliOption& option : CliOptions())
        if (option.Place == OptionPlace::Command && std::string_view(option.Command) == command.Name)
            text += OptionEntry(option);
    for (const HelpPart& after : HelpParts(command.HelpAfter)) text += PartText(after);
    return text;
}

// clang-format off
constexpr const char* kDescription = R"(.SH DESCRIPTION
.B quorvane\-cli
is the command line version of
.BR quorvane (1).
It creates and verifies checksum files: SFV files (one CRC\-32 per file) and MD5 files in four
layouts, md5v1 to md5v4; md5v4 writes one file for a folder and all its subfolders, with paths,
named md5sum.txt.
It also reads, verifies and writes the lists of sha1sum, sha256sum, sha512sum and b2sum, plain
or with BSD tags (\-\-type sha1, sha256, sha512, blake2b, with \-\-tag).
It shares the settings and the language files of the desktop program, and a verify leaves the
same traces in the folders: the check record
.I .checkinfo
that a quick verify reads, the "Complete" tag folder and the bad\-file action of the settings.
.PP
Every command first loads the settings; the first start creates the configuration file and says
so on standard error.
Results go to standard output; notes, complaints and progress go to standard error, progress only
when that is a terminal.
A command's options follow its name.
)";

constexpr const char* kOptionsIntroduction = R"(.SH OPTIONS
These options stand before the command name, but for those that may stand anywhere; the options of
each command are listed with it under
.BR COMMANDS .
)";

constexpr const char* kClosingSections = R"(.SH "EXIT STATUS"
.TP
.B 0
The command did its job: every entry was correct or written.
.TP
.B 1
A file was wrong, missing or could not be read, a name could not be written, a line of a checksum
file held no usable checksum, a checksum file held no entries, or the trees of a
.B tools
verify or missing-files scan held no checksum file.
.TP
.B 2
The arguments were wrong or the command unknown, a checksum file or folder could not be used, or
the configuration could not be used (its folder or file cannot be written, a setting or language
text is missing).
.SH FILES
.TP
.I \%$XDG_CONFIG_HOME/quorvane/quorvane.cfg
The settings, shared with
.BR quorvane (1);
when XDG_CONFIG_HOME is not set, the file is
.IR \%~/.config/quorvane/quorvane.cfg .
The first start creates it; settings that a newer version knows are added with their defaults,
and values of one's own are never changed.
It is plain text and may be edited by hand.
.TP
.I quorvane\-german.nls
The German language file, in the program's folder or in
.I share/quorvane/
of an installed copy.
The settings name the language file in use; on a German desktop the first start chooses this one.
.TP
.I .checkinfo
The check record that a verify leaves in each folder it verifies;
.B \-\-quick
does not read again the files it lists as verified.
.SH ENVIRONMENT
.TP
.B XDG_CONFIG_HOME\fR, \fBHOME
Where the configuration file is looked for.
.TP
.B LC_ALL\fR, \fBLC_MESSAGES\fR, \fBLANG
A language that begins with "de" makes the first start choose German.
.TP
.B LC_ALL\fR, \fBLC_CTYPE\fR, \fBLANG
The character set that names in a checksum file are converted from when they are not found as
they stand and the character encoding setting is automatic (CP1252 under a UTF\-8 locale).
.SH EXAMPLES
Write
.I photos/photos.sfv
for the files of the folder
.IR photos ,
then verify them:
.PP
.EX
quorvane\-cli create \-\-type sfv photos
quorvane\-cli verify photos/photos.sfv
.EE
.PP
Continue that file with the files added since:
.PP
.EX
quorvane\-cli create \-\-type sfv \-\-import photos
.EE
.PP
One
.I md5sum.txt
with paths for the whole tree of
.IR music ,
replacing an older one:
.PP
.EX
quorvane\-cli create \-\-type md5v4 \-\-replace music
.EE
.PP
Check the one image downloaded of a list that names ten:
.PP
.EX
quorvane\-cli verify \-\-ignore\-missing SHA256SUMS
.EE
.PP
Verify every checksum file below two folders, reading one file at a time:
.PP
.EX
quorvane\-cli tools verify \-\-jobs 1 archive backup
.EE
.PP
The MD5 checksum of a file, as
.BR md5sum (1)
prints it but in upper case:
.PP
.EX
quorvane\-cli hash \-\-md5 disk.iso
.EE
.SH "SEE ALSO"
.BR quorvane (1),
.BR md5sum (1),
.BR cksfv (1),
.BR rhash (1)
)";
// clang-format on

} // namespace

std::string ManPage()
{
    // A line beginning ".\"" is a troff comment and prints nothing.
    std::string page = ".\\\" Made from the command line's tables of options and commands.\n";
    // QUORVANE_VERSION is pasted in by string-literal concatenation, so it has to expand to a
    // string literal.
    page += ".TH QUORVANE\\-CLI 1 \"\" \"Quorvane " QUORVANE_VERSION "\" \"User Commands\"\n";
    page += ".SH NAME\nquorvane\\-cli \\- create and verify SFV and MD5 checksum files\n";

    page += ".SH SYNOPSIS\n";
    for (const CliOption& option : CliOptions()) {
        if (option.Place != OptionPlace::BeforeCommand) continue;
        // Options taken before the command get a synopsis of their long form, plus their value
        // name when they have one.
        page += SynopsisLine(std::string("--") + option.Name + (option.Value ? std::string(" ") + option.Value : ""));
    }
    for (const CliCommand& command : CliCommands()) page += SynopsisLine(SplitUsage(command.Usage).Synopsis);

    page += kDescription;
    page += ".SH COMMANDS\n";
    for (const CliCommand& command : CliCommands()) page += CommandSection(command);

    page += kOptionsIntroduction;
    // OPTIONS lists both the options taken before the command and those taken anywhere; options
    // taken by commands are already listed in their command's subsection.
    for (const CliOption& option : CliOptions())
        if (option.Place != OptionPlace::Command) page += OptionEntry(option);

    return page + kClosingSections;
}
