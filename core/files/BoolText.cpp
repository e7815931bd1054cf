/*
 * Writes booleans as the words True or False and reads them back.
 */
#include "files/BoolText.h"

#include "base/Text.h"

std::string BoolToText(bool value)
{
    return value ? "True" : "False";
}

bool TextToBool(std::string_view text)
{
    // Any casing of "true" counts as true, and every other text reads as false.
    return ToUpperAscii(text) == "TRUE";
}
