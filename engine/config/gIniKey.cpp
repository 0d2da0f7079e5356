/*
 * Holds a key's value in two encodings and converts between them on demand. An empty form beside a
 * filled one means "not converted yet", so each Set fills one form and clears the other; otherwise
 * a getter would return the old value.
 */
#include "engine/config/gIniKey.h"

#include <utility>

#include "engine/text/TextConvert.h"

gIniKey::gIniKey(std::string name, std::string value)
{
    Set(std::move(name), std::move(value));
}

gIniKey::gIniKey(std::string name, std::u16string value)
{
    Set(std::move(name), std::move(value));
}

const std::string& gIniKey::GetValue() const
{
    if (m_value.empty() && !m_valueW.empty()) {
        // The length is given in bytes, two for each UTF-16 unit.
        m_value = WideToNarrowN(m_valueW.data(), m_valueW.size() * 2);
    }
    return m_value;
}

const std::u16string& gIniKey::GetValueW() const
{
    if (m_valueW.empty() && !m_value.empty()) {
        m_valueW = NarrowToWideN(m_value.data(), m_value.size());
    }
    return m_valueW;
}

void gIniKey::Set(std::string name, std::string value)
{
    m_name = std::move(name);
    m_value = std::move(value);
    m_valueW.clear();
}

void gIniKey::Set(std::string name, std::u16string value)
{
    m_name = std::move(name);
    m_valueW = std::move(value);
    m_value.clear();
}

void gIniKey::Write(std::string& out) const
{
    out += m_name;
    out += '=';
    out += GetValue();
    out += "\r\n";
}
