/*
 * Finds the title and extension of a backslash path; a dot before the last backslash starts no
 * extension.
 */
#include "framework/core/String.h"

int32_t String::ExtensionStart() const
{
    const int32_t dot = LastIndexOf('.');
    return dot > LastIndexOf('\\') ? dot : Length();
}

String String::FileTitle() const
{
    const int32_t start = LastIndexOf('\\') + 1;
    return Substring(start, ExtensionStart() - start);
}

String String::Extension() const
{
    return SubstringFrom(ExtensionStart());
}
