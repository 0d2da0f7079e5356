#pragma once

#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"

// Reads the whole document as its users do: every node's name and every
// attribute through each getter. Getters refuse types they do not take (and
// GetName an id outside the table) with ProgramError, as callers expect.
inline void WalkXmlBin(XmlBinReader& reader)
{
    while (reader.Read()) {
        try {
            reader.GetName();
        } catch (const ProgramError&) {
        }
        for (int32_t i = 0; i < reader.attributeCount; ++i) {
            XmlBinAttribute& attribute = reader.GetAttribute(i);
            const auto getters = {+[](XmlBinAttribute& a) { a.GetName(); },
                                  +[](XmlBinAttribute& a) { a.GetString(); },
                                  +[](XmlBinAttribute& a) { a.GetInt(); },
                                  +[](XmlBinAttribute& a) { a.GetFloat(); },
                                  +[](XmlBinAttribute& a) { a.GetBool(); }};
            for (auto get : getters) {
                try {
                    get(attribute);
                } catch (const ProgramError&) {
                }
            }
        }
    }
}
