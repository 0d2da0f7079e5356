#pragma once

#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/data/CallbackList.h"
#include "framework/data/XmlAttributeBinding.h"

#include <cstdint>

class XmlBinReader;

using XmlElementCallbacks = CallbackList<XmlBinReader&>;

// A declarative reader of an XmlBin document: a tree of bindings names the
// elements and attributes wanted and the callbacks to fire, and Load on the
// root reads the document firing them in document order. The root binding
// stands for the document's first element whatever its name; the others
// match by name, in lower case. Elements without a binding fire nothing, and
// neither does anything inside them.
//
// Name ids are bound to the bindings by the first document read, so a
// binding tree serves one document.
class XmlElementBinding {
public:
    // The root: no name, no callbacks.
    XmlElementBinding() = default;
    // A start and an end callback; a default Pair stands for none.
    XmlElementBinding(const String& bindingName, XmlElementCallbacks::Pair start,
                      XmlElementCallbacks::Pair end);

    // The copy in the tree, which later additions to this binding may move.
    XmlElementBinding& AddChild(const XmlElementBinding& child) { return children.Add(child); }
    void AddAttribute(const XmlAttributeBinding& attribute) { attributes.Add(attribute); }

    // On the root binding: reads the document (a missing file reads as empty).
    // An end without a start, or a name that the document lists twice, is a
    // ProgramError.
    void Load(const String& path);

    XmlElementBinding* FindChild(int32_t id, const XmlElementBinding& root);
    XmlAttributeBinding* FindAttribute(int32_t id, const XmlElementBinding& root);

    Map<String, int32_t> names; // the root's, while a document is read
    String name;
    int32_t nameId = -1; // bound on first need, by name
    Array<XmlElementBinding> children;
    Array<XmlAttributeBinding> attributes;
    XmlElementCallbacks startCallbacks;
    XmlElementCallbacks endCallbacks;

private:
    void OnNameRegistered(const String& registered, int32_t id);
    void ReadDocument(XmlBinReader& reader);
    void Start(XmlBinReader& reader, const XmlElementBinding& root);
};
