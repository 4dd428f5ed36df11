#pragma once

#include <memory>

#include "orvane/core/routines/awaitable.h"
#include "orvane/engine/host/log.h"
#include "orvane/services/pools/res_pool.h"

namespace Orvane::Pool {

/// What a caller wants back together with its item.
class IAsyncCallbackParams {
public:
    virtual ~IAsyncCallbackParams() = default;
};

/// Holds up to five values: `arg` when there is one, else `arg1` and on.
template <class... T>
struct AsyncCallbackParams;

// clang-format off
template <class A>
struct AsyncCallbackParams<A> : IAsyncCallbackParams {
    explicit AsyncCallbackParams(A a) : arg(std::move(a)) {}
    A arg;
};
template <class A, class B>
struct AsyncCallbackParams<A, B> : IAsyncCallbackParams {
    AsyncCallbackParams(A a, B b) : arg1(std::move(a)), arg2(std::move(b)) {}
    A arg1; B arg2;
};
template <class A, class B, class C>
struct AsyncCallbackParams<A, B, C> : AsyncCallbackParams<A, B> {
    AsyncCallbackParams(A a, B b, C c) : AsyncCallbackParams<A, B>(a, b), arg3(std::move(c)) {}
    C arg3;
};
template <class A, class B, class C, class D>
struct AsyncCallbackParams<A, B, C, D> : AsyncCallbackParams<A, B, C> {
    AsyncCallbackParams(A a, B b, C c, D d) : AsyncCallbackParams<A, B, C>(a, b, c), arg4(std::move(d)) {}
    D arg4;
};
template <class A, class B, class C, class D, class E>
struct AsyncCallbackParams<A, B, C, D, E> : AsyncCallbackParams<A, B, C, D> {
    AsyncCallbackParams(A a, B b, C c, D d, E e)
        : AsyncCallbackParams<A, B, C, D>(a, b, c, d), arg5(std::move(e)) {}
    E arg5;
};
// clang-format on

using CallbackParams = std::shared_ptr<IAsyncCallbackParams>;

/// A store of items that take frames to make. A making that is under way ends with the store.
template <class T>
class BaseAsyncResPool : public Tracked {
public:
    using CreateFunc = Delegate<Task<Handle<T>>()>;

    /// Raises an ArgumentError without `createFunc`, or for a maximum below 1.
    BaseAsyncResPool(PoolConfig poolConfig, CreateFunc createFunc, Action<T&> actionOnGet = {},
                     Action<T&> actionOnRelease = {}, Action<T&> actionOnDestroy = {})
        : BaseAsyncResPool(std::make_shared<ItemStore>(std::move(poolConfig)), createFunc,
                           actionOnGet, actionOnRelease, actionOnDestroy) {}

    /// On parked items that it shares with another pool.
    BaseAsyncResPool(std::shared_ptr<ItemStore> store, CreateFunc createFunc,
                     Action<T&> actionOnGet, Action<T&> actionOnRelease, Action<T&> actionOnDestroy)
        : store_(std::move(store)),
          create_(std::move(createFunc)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)) {
        if (!create_) throw ArgumentError("A pool needs a createFunc");
    }

    const PoolConfig& poolConfig() const { return store_->config(); }
    int CountAll() const { return store_->totalCount(); }
    int CountInactive() const { return store_->parkedCount(); }
    int CountActive() const { return CountAll() - CountInactive(); }

    /// Done at once when an item is parked. Fails when a new one cannot be made, and gives null
    /// when waking the item sent it back to the pool.
    Task<Handle<T>> Take() {
        Handle<T> item = static_cast<T*>(store_->Take());
        if (!item) {
            const auto making = create_();
            making.Then([making, life = lifeToken(), key = poolConfig().key] {
                if (!life.isAlive()) DestroyUnclaimed(making, key);
            });
            item = co_await making;
            if (!item)
                throw InvalidOperationError("CreateFunc did not return an object of type T.");
            store_->CountMade();
        }
        if (!store_->Wake(*item, [&] { onGet_(*item); })) co_return nullptr;
        store_->CheckKind(item->poolType(), typeid(T));
        co_return item;
    }

    /// The callback gets null when the item is no TResult, which then goes back to the store, or
    /// could not be made, which is logged.
    template <class TResult = T>
    void Get(std::type_identity_t<Action<TResult*, CallbackParams>> callback,
             CallbackParams args = {}) {
        const auto taking = Take();
        taking.Then([this, life = lifeToken(), taking, callback, args, key = poolConfig().key] {
            Handle<T> item;
            Log::Guarded("The pool " + key, [&] { item = taking.Get(); });
            auto* wanted = dynamic_cast<TResult*>(item.get());
            // Nobody uses one that is no TResult.
            if (item && !wanted && life.isAlive()) Release(*item);
            callback(wanted, args);
        });
    }

    void Release(T& item) {
        const auto store = store_;
        store->Release(item, [&] { onRelease_(item); }, [&] { onDestroy_(item); });
    }

    void Clear() {
        for (auto* item : store_->TakeAll()) onDestroy_(*static_cast<T*>(item));
    }
    void Dispose() { Clear(); }

private:
    /// A copy that is made after its store has gone has nobody to go to.
    static void DestroyUnclaimed(const Task<Handle<T>>& making, const std::string& key) {
        Handle<T> item;
        Log::Guarded("The pool " + key, [&] { item = making.Get(); });
        if (item) Destroy(item->sceneObject());
    }

    std::shared_ptr<ItemStore> store_;
    CreateFunc create_;
    Action<T&> onGet_;
    Action<T&> onRelease_;
    Action<T&> onDestroy_;
};

/// A pool that can also make its items over several frames. Released items serve both kinds of Get.
template <class T>
class AsyncResPool : public ResPool<T> {
public:
    void Initialize(PoolType poolType, std::string key, int minSize, int maxSize,
                    bool checkPoolSize) override {
        ResPool<T>::Initialize(poolType, std::move(key), minSize, maxSize, checkPoolSize);
        pool_ = std::make_unique<BaseAsyncResPool<T>>(
            this->store(), Delegate(this, &AsyncResPool::OnCreatePoolItemAsync),
            Delegate(this, &AsyncResPool::OnGetPoolItem),
            Delegate(this, &AsyncResPool::OnReleasePoolItem),
            Delegate(this, &AsyncResPool::OnDestoryPoolItem));
    }

    using ResPool<T>::Get;

    /// As BaseAsyncResPool::Get.
    template <class TResult = T>
    void Get(std::type_identity_t<Action<TResult*, CallbackParams>> callback,
             CallbackParams args = {}) {
        pool_->template Get<TResult>(std::move(callback), std::move(args));
    }

    /// Fails when the item cannot be made.
    AsyncKit::Awaitable<Handle<T>> GetAwaitable() {
        const AsyncKit::Awaitable<Handle<T>> awaitable;
        awaitable.StartCoroutine(Deliver(pool_->Take(), awaitable));
        return awaitable;
    }

protected:
    virtual Task<Handle<T>> OnCreatePoolItemAsync() { return MakeCopy(this->poolConfig().key); }

private:
    /// Not a method, so that the copy is finished also when the pool goes meanwhile, and the store
    /// then destroys it.
    static Task<Handle<T>> MakeCopy(std::string key) {
        const Handle<T> item =
            co_await AssetsKit::AssetsManager::Instance().LoadTemplateAsync<T>(key, nullptr);
        if (item) item->SetRecycleMode(AssetsKit::RecycleMode::Recycle);
        co_return item;
    }

    static Routine Deliver(Task<Handle<T>> taking, AsyncKit::Awaitable<Handle<T>> awaitable) {
        co_yield taking;
        awaitable.SetResult(taking.Get());
    }

    std::unique_ptr<BaseAsyncResPool<T>> pool_;
};

/// Its key is that of a sound clip.
template <class T>
class AsyncAudioPool : public AsyncResPool<T> {
protected:
    T* OnCreatePoolItem() override { return &MakeBareItem<T>(this->poolConfig().key); }
    Task<Handle<T>> OnCreatePoolItemAsync() override { co_return OnCreatePoolItem(); }
};

}  // namespace Orvane::Pool
