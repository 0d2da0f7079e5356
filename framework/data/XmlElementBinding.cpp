/*
 * Fires callbacks by walking an XmlBin document next to a tree of bindings. Load gathers the
 * document's names in the root while the reader works; ReadDocument keeps a stack parallel to the
 * open elements and picks a binding at each start, and the end pops it again. The root is passed
 * down through the calls because names are looked up in its map alone.
 */
#include "framework/data/XmlElementBinding.h"

#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"

namespace {

using NameCallbacks = CallbackList<const String&, int32_t>;

// The binding whose id is id; failing that, bindings not bound yet are bound
// by name through the document's names, in order, until one has that id.
template <class Binding>
Binding* FindBound(Array<Binding>& bindings, int32_t id, const Map<String, int32_t>& names)
{
    for (Binding& binding : bindings) {
        if (binding.nameId == id) {
            return &binding;
        }
    }
    // Say the names give a 3 and b 5, neither is bound, and 5 is asked for: this loop binds a to 3
    // in passing, then b to 5 and returns b. A later request for 3 ends in the first loop.
    for (Binding& binding : bindings) {
        if (binding.nameId == -1 && names.Find(binding.name, binding.nameId) &&
            binding.nameId == id) {
            return &binding;
        }
    }
    return nullptr;
}

} // namespace

XmlElementBinding::XmlElementBinding(const String& bindingName, XmlElementCallbacks::Pair start,
                                     XmlElementCallbacks::Pair end)
    : name(bindingName.ToLower())
{
    if (start.call != nullptr) {
        startCallbacks.Add(start);
    }
    if (end.call != nullptr) {
        endCallbacks.Add(end);
    }
}

XmlElementBinding* XmlElementBinding::FindChild(int32_t id, const XmlElementBinding& root)
{
    return FindBound(children, id, root.names);
}

XmlAttributeBinding* XmlElementBinding::FindAttribute(int32_t id, const XmlElementBinding& root)
{
    return FindBound(attributes, id, root.names);
}

void XmlElementBinding::OnNameRegistered(const String& registered, int32_t id)
{
    names.Insert(registered, id);
}

void XmlElementBinding::Load(const String& path)
{
    XmlBinReader reader;
    const NameCallbacks::Pair pair =
        NameCallbacks::Bind<&XmlElementBinding::OnNameRegistered>(this);
    // Hooked up before reader.Load, so that names registered during it and during the reads reach
    // the map.
    reader.nameCallbacks.Add(pair);
    try {
        reader.Load(path, false);
        ReadDocument(reader);
    } catch (...) {
        // The map is emptied after a failed read as after a finished one; the exception goes on to
        // the caller.
        names.Clear();
        throw;
    }
    reader.nameCallbacks.RemoveAt(reader.nameCallbacks.IndexOf(pair));
    names.Clear();
    reader.FreeBuffer();
    reader.Close();
}

void XmlElementBinding::ReadDocument(XmlBinReader& reader)
{
    // One entry per open element: its binding, or null when it has none.
    Array<XmlElementBinding*> open;
    bool first = true;
    while (reader.Read()) {
        if (reader.nodeType == XmlBinReader::Start) {
            XmlElementBinding* current = open.Count() > 0 ? open.At(open.Count() - 1) : nullptr;
            // A null parent gives a null child, which silences a whole unbound subtree. A second
            // top-level element finds the stack empty and first false, so it gets null too.
            XmlElementBinding* binding =
                first ? this
                      : (current != nullptr ? current->FindChild(reader.nameId, *this) : nullptr);
            first = false;
            // Null is pushed as well, so that each end takes off the entry of its own start.
            open.Add(binding);
            if (binding != nullptr) {
                binding->Start(reader, *this);
            }
        } else if (reader.nodeType == XmlBinReader::End) {
            if (open.Count() == 0) {
                throw ProgramError("XmlBin element ended that was never started");
            }
            XmlElementBinding* binding = open.At(open.Count() - 1);
            open.RemoveAt(open.Count() - 1);
            if (binding != nullptr) {
                binding->endCallbacks.Invoke(reader);
            }
        }
    }
}

void XmlElementBinding::Start(XmlBinReader& reader, const XmlElementBinding& root)
{
    // Runs before the attributes are visited, so a start callback can prepare what the attribute
    // callbacks fill in.
    startCallbacks.Invoke(reader);
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (XmlAttributeBinding* binding = FindAttribute(attribute.nameId, root)) {
            binding->callbacks.Invoke(attribute);
        }
    }
}
