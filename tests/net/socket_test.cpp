// Runs under ThreadSanitizer.
#include <condition_variable>
#include <latch>
#include <thread>

#include "orvane/base/crypto/encoding.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/threads/thread_manager.h"
#include "orvane/net/socket/message_stream.h"
#include "orvane/net/socket/net_manager.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/tcp_peer.h"

namespace Orvane::Testing {
namespace {

using namespace NetKit;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 258 is 0x0102, so its bytes on the wire, 2 1 0 0, reveal the byte order.
constexpr int chat = 258;

struct Say : Request {
    explicit Say(std::string text) : text(std::move(text)) {}
    int Protocaol() const override { return chat; }
    void Serialize(ByteBuffer& buffer) const override {
        Request::Serialize(buffer);
        // Thrown when the base class has already written its part, so a half-written message must
        // be discarded and not sent.
        if (text == "unwritable") throw Error("cannot write");
        buffer.WriteBytes(text);
    }
    std::string text;
};

struct Said : Response {
    int Protocaol() const override { return chat; }
    void Deserialize(ByteBuffer& buffer) override {
        // Reading starts at the body's length, since the protocol number has been consumed by then
        // to choose this class.
        text = buffer.ReadBytes();
        if (text == "unreadable") throw Error("cannot read");
    }
    std::string text;
};

std::string Wire(std::string text) {
    ByteBuffer buffer;
    Say(std::move(text)).Serialize(buffer);
    return buffer.ToBytes();
}

// The response must not be null, and one of another class raises std::bad_cast. The reference is
// good only as long as the response lives.
const std::string& TextOf(const std::shared_ptr<Response>& response) {
    return dynamic_cast<Said&>(*response).text;
}

TEST(ByteBuffer, WritesAndReadsTheWireFormat) {
    ByteBuffer out;
    out.WriteByte(0xFE);
    out.WriteShort(0xFF01);
    out.WriteInt(-2);
    out.WriteLong(0x0102030405060708);
    out.WriteFloat(1);
    out.WriteDouble(-2);
    out.WriteString("aé");
    out.WriteBytes("\0\xFF"sv);
    // Integers and length prefixes go low byte first, floating-point values high byte first. The
    // string "aé" takes three UTF-8 bytes behind a two-byte length, while WriteBytes uses a
    // four-byte length.
    EXPECT_THAT(Hex::Encode(out.ToBytes()), testing::StrCaseEq("fe"
                                                               "01ff"
                                                               "feffffff"
                                                               "0807060504030201"
                                                               "3f800000"
                                                               "c000000000000000"
                                                               "030061c3a9"
                                                               "0200000000ff"));

    // Values carry no type marks, so they must be read in the order they were written. A buffer
    // made from bytes is for reading only.
    ByteBuffer in(out.ToBytes());
    EXPECT_EQ(in.ReadByte(), 0xFE);
    EXPECT_EQ(in.ReadShort(), 0xFF01);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(in.ReadFloat(), 1);
    EXPECT_EQ(in.ReadDouble(), -2);
    EXPECT_EQ(in.ReadString(), "aé");
    EXPECT_EQ(in.ReadBytes(), "\0\xFF"sv);
    EXPECT_THROW(in.ReadByte(), EndOfDataError);
    EXPECT_THROW(in.WriteByte(0), InvalidOperationError);
    out.Close();
    EXPECT_THROW(out.ToBytes(), InvalidOperationError);
}

TEST(ByteBuffer, RefusesLengthsThatDoNotFit) {
    ByteBuffer out;
    // The length prefix has 16 bits, so 65,535 is the most it can hold. The refusal comes before
    // anything is written, which leaves the buffer empty.
    EXPECT_THROW(out.WriteString(std::string(65'536, 'a')), RangeError);
    EXPECT_EQ(out.ToBytes(), "");
    out.WriteString(std::string(65'535, 'a'));
    EXPECT_EQ(ByteBuffer(out.ToBytes()).ReadString().size(), 65'535);

    EXPECT_ERROR(ByteBuffer("\xFF\xFF\xFF\xFF").ReadBytes(), FormatError, "announces -1 bytes");
    // The announced length is 2,147,483,647. Adding the four prefix bytes gives 2,147,483,651,
    // which no longer fits a signed 32-bit integer, so the sum must be formed in a wider type.
    EXPECT_ERROR(ByteBuffer("\xFF\xFF\xFF\x7F").ReadBytes(), EndOfDataError,
                 "2147483651 are needed");
}

class ProtocolTest : public testing::Test {
protected:
    ProtocolTest() {
        Core::LogUtil::Open();
        // The registry is shared by the whole process, so each test starts it afresh before
        // registering the class.
        protocols.Init(Core::AsyncProcess());
        protocols.AddProtocol<Said>(chat);
    }

    // Hands over the bytes and takes out every message that is complete by now. An unfinished rest
    // stays in the stream for the next call.
    std::vector<std::string> Feed(std::string_view bytes) {
        std::vector<std::string> texts;
        stream.Append(bytes);
        while (const auto message = stream.Next()) texts.push_back(TextOf(message->response));
        return texts;
    }

    ProtoManager& protocols = ProtoManager::Instance();
    MessageStream stream;
    LogCapture log;
};

TEST_F(ProtocolTest, KeepsTheFirstClassAndCallsListenersInOrder) {
    struct Other : Response {
        int Protocaol() const override { return chat; }
    };
    protocols.AddProtocol<Other>(chat);
    std::string heard;
    // Kept in a variable because the removal below must name the same listener.
    const ResponseListener first = [&](const auto& response) { heard += "1" + TextOf(response); };
    protocols.AddResponseListener(chat, first);
    protocols.AddResponseListener(chat,
                                  [&](const auto& response) { heard += "2" + TextOf(response); });
    protocols.Deserialize(Wire("a"));
    protocols.RemoveResponseListener(chat, first);

    // Still a Said, or TextOf would throw: the later registration of Other was logged and ignored.
    EXPECT_EQ(TextOf(protocols.Deserialize(Wire("b"))), "b");
    EXPECT_EQ(protocols.Deserialize("\7\0\0\0"sv), nullptr);
    // "a" reached both listeners in the order they were added, "b" only the second.
    EXPECT_EQ(heard, "1a2a2b");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("协议池里已经有该协议了:258"),
                                          HasSubstr("没有注册该协议：7")));
}

TEST_F(ProtocolTest, FindsTheSameMessagesWhereverTheStreamIsCut) {
    const auto bytes = Wire("one") + Wire("") + Wire(std::string(1500, 'x'));
    // The messages take 11, 8 and 1508 bytes, so the cut runs from 0 to 1527 and falls inside
    // numbers, lengths and bodies alike. Both ends are included, where one of the two feeds is
    // empty.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        auto texts = Feed(bytes.substr(0, cut));
        std::ranges::move(Feed(bytes.substr(cut)), std::back_inserter(texts));
        // The stream is reused for every cut, so a leftover from one would spoil the next. ASSERT
        // therefore stops at the first failure.
        ASSERT_THAT(texts, ElementsAre("one", "", std::string(1500, 'x'))) << cut;
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ProtocolTest, SkipsWhatCannotBeDecodedAndGoesOn) {
    EXPECT_THAT(Feed(Wire("a") + Wire("unreadable") + Wire("b")), ElementsAre("a", "b"));
    // Without a class for protocol 7 nobody can tell where its message ends, so everything at hand
    // is dropped with it.
    EXPECT_THAT(Feed(Wire("c") + "\7\0\0\0"s + Wire("at hand")), ElementsAre("c"));

    // The 8 bytes are the protocol number and the body's length, four each. The longest text thus
    // fills the limit exactly.
    constexpr auto longest = MessageStream::maxMessageSize - 8;
    EXPECT_EQ(Feed(Wire(std::string(longest, 'x'))).size(), 1);
    const auto overlong = Wire(std::string(longest + 1, 'x'));
    // The first 1000 bytes already contain the length that breaks the limit. The other 1,047,577
    // must be passed over without a second error, so that "d" is found at its proper start.
    EXPECT_THAT(Feed(overlong.substr(0, 1000)), IsEmpty());
    EXPECT_THAT(Feed(overlong.substr(1000)), IsEmpty());

    EXPECT_THAT(Feed(Wire("d")), ElementsAre("d"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cannot read"), HasSubstr("没有注册该协议：7"),
                                          HasSubstr("more than 1048576 bytes")));
}

class SocketTest : public ProtocolTest {
protected:
    SocketTest() {
        net.AddConnectSuccessListener([this] { Note("connected"); })
            .AddConnectFailedListener([this](const std::string& why) { Note("failed " + why); })
            .AddResponseListener(chat, [this](const auto& response) {
                const auto& text = TextOf(response);
                // Reading past the end of a buffer raises this same type, so the client must not
                // mistake a listener's error for a message that is still incomplete.
                if (text == "raise") throw EndOfDataError(2, 1);
                if (text == "ping") net.SendMessage(std::make_shared<Say>("pong"));
                // Disconnects from inside the listener, which must not wait for itself. The note
                // after it shows that the call came back.
                if (text == "bye") net.DisconnectServer();
                Note(text);
            });
    }
    // Waits for a running listener, so none touches the mutex or the notes once they are
    // destroyed.
    ~SocketTest() override { net.DisconnectServer(); }

    // Listening has to come first, or the attempt would be refused.
    void Connect() {
        server.Listen();
        net.ConnectServer("127.0.0.1", server.port());
        server.Accept();
    }
    /// Every callback and listener runs on a background thread.
    void Note(std::string note) {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        std::scoped_lock lock(mutex);
        notes.push_back(std::move(note));
        noted.notify_all();
    }
    // Returns all notes so far, possibly more than `count`, and clears them. There is no time
    // limit, so ask only for a number that will surely be reached.
    std::vector<std::string> Notes(std::size_t count) {
        std::unique_lock lock(mutex);
        noted.wait(lock, [&] { return notes.size() >= count; });
        return std::exchange(notes, {});
    }
    /// Two other threads call `operate` while the first connection's listener runs; both come back
    /// only once it has ended.
    void ExpectEveryCallerWaitsForTheListener(const std::function<void()>& operate) {
        std::latch running(1);
        std::latch calling(2);
        int returned = 0;
        bool hasEnded = false;
        // The flag sits behind a shared pointer because std::function needs a copyable callable
        // and an atomic is not copyable. All copies then share one flag.
        net.AddConnectSuccessListener([&, hasRun = std::make_shared<std::atomic<bool>>(false)] {
            // If `operate` connects anew, the listener can run again after this function has
            // returned. Leaving here keeps it away from the locals captured by reference.
            if (hasRun->exchange(true)) return;
            running.count_down();
            // Holds the listener until both callers are about to call `operate`, so that their
            // calls fall within its run.
            calling.wait();
            std::unique_lock lock(mutex);
            // Time for a caller that does not wait to come back; one that waits never does.
            noted.wait_for(lock, 200ms, [&] { return returned > 0; });
            hasEnded = true;
        });
        Connect();
        // No caller may start before the listener runs, or there would be nothing to wait for.
        running.wait();
        {
            // Leaving this block joins both threads, so `returned` can be read below without the
            // lock.
            std::vector<std::jthread> callers;
            for (int i = 0; i < 2; ++i) {
                callers.emplace_back([&] {
                    calling.count_down();
                    operate();
                    std::scoped_lock lock(mutex);
                    EXPECT_TRUE(hasEnded);
                    ++returned;
                    noted.notify_all();
                });
            }
        }
        EXPECT_EQ(returned, 2);
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    NetManager& net = NetManager::Instance();
    TcpPeer server;
    std::mutex mutex;
    std::condition_variable noted;
    std::vector<std::string> notes;
};

TEST_F(SocketTest, SendsInOrderAndOutlivesWhatRaises) {
    // Four mebibytes exceed the limit for received messages, which does not apply to sending. Such
    // a message may also need several writes, and "last" must not slip in between.
    const std::string large(4 << 20, 'x');
    // Sent before there is a connection: the messages have to be kept and go out in order once it
    // stands.
    for (const auto& text : {"early"s, "unwritable"s, large, "last"s}) {
        net.SendMessage(std::make_shared<Say>(text));
    }
    Connect();
    const auto expected = Wire("early") + Wire(large) + Wire("last");
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
    EXPECT_TRUE(server.Receive(expected.size()) == expected);

    server.Send(Wire("raise") + Wire("unreadable") + Wire("ping"));
    // Twelve bytes: protocol 258, length 4 and the text. The reply also proves that receiving went
    // on after the two errors before "ping".
    EXPECT_EQ(server.Receive(12), "\2\1\0\0\4\0\0\0pong"sv);
    EXPECT_THAT(Notes(2), ElementsAre("connected", "ping"));
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("发送消息异常:cannot write"),
                            HasSubstr("listener of protocol 258"), HasSubstr("cannot read")));
    EXPECT_TRUE(TreadKit::ThreadManager::Instance()->GetThread("HandMessageThread"));
}

TEST_F(SocketTest, ReportsAFailedConnectionAndCanTryAgain) {
    // A host that is no address at all throws at the caller, while the cases below are reported
    // through the failure listener.
    EXPECT_THROW(net.ConnectServer("localhost", server.port()), FormatError);
    net.ConnectServer("127.0.0.1", 70'000);
    EXPECT_THAT(Notes(1), ElementsAre("failed 70000 is no port"));
    net.ConnectServer("::1", server.port());
    EXPECT_THAT(Notes(1), ElementsAre("failed ::1 is no IPv4 address"));
    // The peer has a port but is not listening yet, so the connection is refused.
    net.ConnectServer("127.0.0.1", server.port());
    EXPECT_THAT(Notes(1), ElementsAre("failed "));
    EXPECT_FALSE(TreadKit::ThreadManager::Instance()->GetThread("HandMessageThread"));

    // Takes the place of the fixture's failure listener, so no "failed" note is expected. Its
    // Connect starts an attempt from inside the callback, and "connected" may be noted before or
    // after "retried".
    net.AddConnectFailedListener([this](const std::string&) { Connect(), Note("retried"); });
    net.ConnectServer("127.0.0.1", server.port());
    EXPECT_THAT(Notes(2), testing::UnorderedElementsAre("retried", "connected"));
    server.Hangup();
    Connect();
    server.Send(Wire("again"));
    EXPECT_THAT(Notes(2), ElementsAre("connected", "again"));
}

TEST_F(SocketTest, AListenerMayDisconnectAndNothingFollows) {
    Connect();
    // Both messages leave in one send, so "too late" may already have arrived when the listener
    // disconnects. It must still not be delivered.
    server.Send(Wire("bye") + Wire("too late"));
    EXPECT_EQ(server.Receive(1), "");

    net.SendMessage(std::make_shared<Say>("nobody"));
    net.ConnectServer("127.0.0.1", server.port());
    EXPECT_THAT(Notes(2), ElementsAre("connected", "bye"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SocketTest, DisconnectingWaitsForAListenerThatMovedToAnotherServer) {
    TcpPeer other;
    other.Listen();
    auto client = std::make_unique<SocketClient>();
    client->SetOnConnectSuccess([this] { Note("connected"); });
    net.AddResponseListener(chat, [this, &other, raw = client.get()](const auto& response) {
        if (TextOf(response) != "move") return;
        // The listener runs for the first connection while the client moves on to a second one.
        // Closing the client must wait for this listener too, not just for the current
        // connection's work, since `raw` is still used below.
        raw->ConnectServer("127.0.0.1", other.port());
        other.Accept();
        other.Receive(1);  // Until the client lets go of the new connection.
        raw->SendMessage(std::make_shared<Say>("late"));
        Note("done");
    });
    server.Listen();
    client->ConnectServer("127.0.0.1", server.port());
    server.Accept();
    server.Send(Wire("move"));
    {
        std::unique_lock lock(mutex);
        // Waits by text and not by number, because the fixture's own listener also notes "move".
        noted.wait(lock, [&] { return std::ranges::count(notes, "connected") == 2; });
    }
    // Closes the second connection, which releases the listener from its Receive. By the time this
    // returns, "done" must have been noted.
    client.reset();
    std::scoped_lock lock(mutex);
    EXPECT_THAT(notes, testing::Contains("done"));
}

TEST_F(SocketTest, EveryCallerOfADisconnectButTheListenerWaitsForIt) {
    ExpectEveryCallerWaitsForTheListener([this] { net.DisconnectServer(); });
    EXPECT_FALSE(TreadKit::ThreadManager::Instance()->GetThread("ConnectThread"));
}

TEST_F(SocketTest, EveryCallerOfAConnectWaitsForTheListenerOfTheConnectionBefore) {
    ExpectEveryCallerWaitsForTheListener([this] { net.ConnectServer("127.0.0.1", server.port()); });
}

TEST_F(SocketTest, TwoClientsWhoseCallbacksCloseEachOthersConnectionBothComeBack) {
    // Never listens, so connecting to its port fails and brings no further success callback.
    const TcpPeer closed;
    const std::vector<std::pair<const char*, std::function<void(SocketClient&)>>> cases = {
        {"disconnect", [](SocketClient& other) { other.DisconnectServer(); }},
        {"connect anew",
         [&](SocketClient& other) { other.ConnectServer("127.0.0.1", closed.port()); }},
    };
    for (const auto& [name, operate] : cases) {
        SCOPED_TRACE(name);
        TcpPeer firstServer;
        TcpPeer secondServer;
        firstServer.Listen();
        secondServer.Listen();
        SocketClient first;
        SocketClient second;
        std::latch bothRun(2);
        const auto closing = [&](SocketClient& other, const char* note) {
            // `note` is copied because the returned callback outlives this call.
            return [&, note, hasRun = std::make_shared<std::atomic<bool>>(false)] {
                if (hasRun->exchange(true)) return;
                // Both callbacks are now running at once. If each call waited for the other
                // client's callback to end, neither would return.
                bothRun.arrive_and_wait();
                operate(other);
                Note(note);
            };
        };
        first.SetOnConnectSuccess(closing(second, "first"));
        second.SetOnConnectSuccess(closing(first, "second"));
        first.ConnectServer("127.0.0.1", firstServer.port());
        second.ConnectServer("127.0.0.1", secondServer.port());
        firstServer.Accept();
        secondServer.Accept();
        EXPECT_THAT(Notes(2), testing::UnorderedElementsAre("first", "second"));

        // The latch is declared after the clients and so is destroyed before them. Disconnecting
        // first ends their threads while it still exists.
        first.DisconnectServer();
        second.DisconnectServer();
        EXPECT_FALSE(TreadKit::ThreadManager::Instance()->GetThread("ConnectThread"));
        EXPECT_EQ(firstServer.Receive(1), "");
        EXPECT_EQ(secondServer.Receive(1), "");
    }
}

TEST_F(SocketTest, ClientsComeAndGoAndListenersChangeWhileMessagesArrive) {
    constexpr int count = 200;
    Connect();
    TcpPeer otherServer;
    otherServer.Listen();
    const std::jthread sender([&] {
        for (int i = 0; i < count; ++i) server.Send(Wire("m"));
    });
    for (int i = 0; i < count; ++i) {
        const ResponseListener passing = [](const auto&) {};
        // Every round takes a new number, 1000 to 1199, since registering one twice would log an
        // error.
        net.AddResponseListener(chat, passing).AddProtocol<Said>(1000 + i);
        SocketClient other;
        other.ConnectServer("127.0.0.1", otherServer.port());
        // Odd rounds accept the connection, while even ones let the client go without waiting for
        // that.
        if (i % 2) otherServer.Accept();
        net.RemoveResponseListener(chat, passing);
    }
    // The 200 messages and the one "connected" note.
    EXPECT_EQ(Notes(count + 1).size(), count + 1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SocketTest, TheListenersOfAllClientsRunOneAtATime) {
    TcpPeer otherServer;
    otherServer.Listen();
    SocketClient other;
    other.ConnectServer("127.0.0.1", otherServer.port());
    otherServer.Accept();
    Connect();
    Notes(1);

    // Both clients share the registry's listeners; only the receive lock orders these counts.
    int counted = 0;
    // Drops the fixture's listener too, so each message is noted once, by the listener below.
    protocols.Init(Core::AsyncProcess());
    protocols.AddProtocol<Said>(chat);
    protocols.AddResponseListener(chat, [&](const auto& response) {
        ++counted;
        // The other client's thread may be waiting for the lock meanwhile.
        if (TextOf(response) == "close the other") other.DisconnectServer();
        Note(TextOf(response));
    });
    for (int i = 0; i < 4; ++i) {
        (i % 2 ? otherServer : server).Send(Wire("m"));
        Notes(1);
    }
    for (int i = 0; i < 100; ++i) otherServer.Send(Wire("m"));
    server.Send(Wire("close the other"));

    std::unique_lock lock(mutex);
    noted.wait(lock, [&] { return std::ranges::count(notes, "close the other") == 1; });
    // Four messages from the turns and the closing one are certain; how many of the hundred got in
    // is not. The other client is disconnected by now, so nothing changes the count during this
    // read.
    EXPECT_GE(counted, 5);
}

TEST_F(SocketTest, TheEndOfTheAppEndsItsThreads) {
    Connect();
    server.Send(Wire("m"));
    Notes(2);
    Engine::Shutdown();
    // Must still come back when the shutdown has already ended the threads it would wait for.
    net.DisconnectServer();
    EXPECT_EQ(server.Receive(1), "");
}

}  // namespace
}  // namespace Orvane::Testing
