#pragma once

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "framework/util/StringHelper.h"

namespace Drom {

/// A message in the Protocol Buffers wire format.
class ProtoObject {
public:
    virtual ~ProtoObject() = default;

    virtual void Write(protozero::pbf_writer& writer) const = 0;
    /// Reads the field that `reader` is at; false for a tag that the message does not know.
    virtual bool ReadField(protozero::pbf_reader& reader) = 0;

    virtual void BeginInit() {}
    /// Runs when all fields have been read.
    virtual void EndInit() {}
    virtual void AfterEndInit() {}
};

namespace ProtobufHelper {

inline Bytes ToBytes(const ProtoObject& message) {
    std::string wire;
    protozero::pbf_writer writer(wire);
    message.Write(writer);
    return StringHelper::ToByteArray(wire);
}

/// Throws when the bytes are malformed.
template <std::derived_from<ProtoObject> T>
T FromBytes(std::span<const uint8_t> bytes) {
    T message;
    protozero::pbf_reader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (reader.next()) {
        if (!message.ReadField(reader)) {
            reader.skip();
        }
    }
    message.EndInit();
    return message;
}

inline void ToStream(const ProtoObject& message, std::ostream& stream) {
    stream << ByteHelper::ToStr(ToBytes(message));
}

template <std::derived_from<ProtoObject> T>
T FromStream(std::istream& stream) {
    return FromBytes<T>(Bytes(std::istreambuf_iterator<char>(stream), {}));
}

/// A copy by way of the wire.
template <std::derived_from<ProtoObject> T>
T Clone(const T& message) {
    return FromBytes<T>(ToBytes(message));
}

}  // namespace ProtobufHelper
}  // namespace Drom
