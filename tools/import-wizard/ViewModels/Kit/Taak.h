#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Wizard {

// The result of a task that has none.
struct Niets {
};

// What every task has, whatever its result: whether it has ended, its failure,
// and the continuations that wait for it. Shared between the thread that ends
// the task, the UI thread that continues it and a clean-up that waits for it.
class TaakKern : public std::enable_shared_from_this<TaakKern> {
public:
    virtual ~TaakKern() = default;

    bool IsKlaar() const
    {
        std::lock_guard slot(m_slot);
        return m_klaar;
    }

    // Blocks until the task has ended. Never on the UI thread.
    void Wacht() const
    {
        std::unique_lock slot(m_slot);
        m_klaarCv.wait(slot, [this] { return m_klaar; });
    }

    std::exception_ptr Fout() const
    {
        std::lock_guard slot(m_slot);
        return m_fout;
    }

    // Runs `bijEinde` on the thread that ends the task (at once when it has
    // ended). It must be short and must not throw.
    void BijEinde(std::function<void()> bijEinde)
    {
        {
            std::lock_guard slot(m_slot);
            if (!m_klaar) {
                m_bijEinde.push_back(std::move(bijEinde));
                return;
            }
        }
        bijEinde();
    }

protected:
    // Ends the task once (a later call does nothing) and posts its continuations.
    template <class Zetter> void Beeindig(Zetter zet)
    {
        std::vector<std::function<void()>> vervolgen;
        std::vector<std::function<void()>> bijEinde;
        {
            std::lock_guard slot(m_slot);
            if (m_klaar)
                return;
            zet();
            m_klaar = true;
            vervolgen.swap(m_vervolgen);
            bijEinde.swap(m_bijEinde);
        }
        m_klaarCv.notify_all();
        for (auto& actie : bijEinde)
            actie();
        for (auto& vervolg : vervolgen)
            Post(std::move(vervolg));
    }

    // Runs `vervolg` on the UI thread after the end (at once posted when ended).
    // The task lives until the continuation has run; before the end nothing
    // but its holders keeps it, so a task that never ends goes with them.
    void VoegVervolgToe(std::function<void()> vervolg)
    {
        {
            std::lock_guard slot(m_slot);
            if (!m_klaar) {
                m_vervolgen.push_back(std::move(vervolg));
                return;
            }
        }
        Post(std::move(vervolg));
    }

    mutable std::mutex m_slot;
    std::exception_ptr m_fout;

private:
    // Continuations go through the application object, which outlives every
    // view model: posting to a view model from a worker could race its
    // destruction, while the application is there as long as the event loop.
    void Post(std::function<void()> vervolg)
    {
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [zelf = shared_from_this(), vervolg = std::move(vervolg)] { vervolg(); }, Qt::QueuedConnection);
    }

    mutable std::condition_variable m_klaarCv;
    bool m_klaar = false;
    std::vector<std::function<void()>> m_vervolgen;
    std::vector<std::function<void()>> m_bijEinde;
};

// A task with a result of type T, ended from any thread and continued on the UI
// thread. A continuation names a context object; when that object is gone by
// the time the task ends, the continuation is dropped and its result released
// on the thread pool; otherwise an unclaimed result goes with the last holder.
template <class T> class Taak {
    class Staat final : public TaakKern {
    public:
        void Zet(T waarde)
        {
            Beeindig([&] { m_waarde.emplace(std::move(waarde)); });
        }
        void ZetFout(std::exception_ptr fout)
        {
            Beeindig([&] { m_fout = std::move(fout); });
        }
        T Neem()
        {
            std::lock_guard slot(m_slot);
            if (m_fout)
                std::rethrow_exception(m_fout);
            T waarde = std::move(*m_waarde);
            m_waarde.reset();
            return waarde;
        }
        // Hands an unclaimed result to the thread pool to be released there:
        // a late working file is never deleted on the UI thread.
        void GooiWeg()
        {
            std::shared_ptr<std::optional<T>> weg;
            {
                std::lock_guard slot(m_slot);
                if (!m_waarde)
                    return;
                weg = std::make_shared<std::optional<T>>(std::move(m_waarde));
                m_waarde.reset();
            }
            QThreadPool::globalInstance()->start([weg] { weg->reset(); });
        }
        using TaakKern::VoegVervolgToe;

    private:
        std::optional<T> m_waarde;
    };

public:
    using Waarde = T;

    // A task that has not ended yet.
    Taak()
        : m_staat(std::make_shared<Staat>())
    {
    }

    static Taak Klaar(T waarde)
    {
        Taak taak;
        taak.Zet(std::move(waarde));
        return taak;
    }

    static Taak Mislukt(std::exception_ptr fout)
    {
        Taak taak;
        taak.ZetFout(std::move(fout));
        return taak;
    }

    void Zet(T waarde) const { m_staat->Zet(std::move(waarde)); }
    void ZetFout(std::exception_ptr fout) const { m_staat->ZetFout(std::move(fout)); }

    bool IsKlaar() const { return m_staat->IsKlaar(); }
    void Wacht() const { m_staat->Wacht(); }
    std::exception_ptr Fout() const { return m_staat->Fout(); }

    // The result, moved out (once), or the failure raised again. Only after the end.
    T Neem() const { return m_staat->Neem(); }

    // Releases an unclaimed result on the thread pool (a result that came too late).
    void GooiWeg() const { m_staat->GooiWeg(); }

    // Runs vervolg(task) on the UI thread once the task has ended, unless
    // `context` is destroyed by then. Call it on the UI thread.
    template <class F> void Dan(QObject* context, F vervolg) const
    {
        QPointer<QObject> ctx(context);
        std::weak_ptr<Staat> zwak = m_staat;
        m_staat->VoegVervolgToe([ctx, zwak, vervolg = std::move(vervolg)]() mutable {
            const auto staat = zwak.lock();
            if (!staat)
                return;
            const Taak taak(staat);
            if (ctx)
                vervolg(taak);
            else
                taak.GooiWeg();
        });
    }

    // A task that ends with what `vervolg(task)` gives (or raises) on the UI
    // thread once this one has ended. A `vervolg` without a result gives Niets.
    template <class F> auto Daarna(QObject* context, F vervolg) const
    {
        using R0 = std::invoke_result_t<F&, const Taak<T>&>;
        using R = std::conditional_t<std::is_void_v<R0>, Niets, R0>;
        Taak<R> volgende;
        Dan(context, [volgende, vervolg = std::move(vervolg)](const Taak<T>& taak) mutable {
            try {
                if constexpr (std::is_void_v<R0>) {
                    vervolg(taak);
                    volgende.Zet(Niets {});
                } else {
                    volgende.Zet(vervolg(taak));
                }
            } catch (...) {
                volgende.ZetFout(std::current_exception());
            }
        });
        return volgende;
    }

    // Like Daarna, for a `vervolg` that gives a task: ends when that task ends.
    template <class F> auto DaarnaTaak(QObject* context, F vervolg) const
    {
        using U = typename std::invoke_result_t<F&, const Taak<T>&>::Waarde;
        Taak<U> volgende;
        Dan(context, [volgende, vervolg = std::move(vervolg)](const Taak<T>& taak) mutable {
            Taak<U> binnen;
            try {
                binnen = vervolg(taak);
            } catch (...) {
                volgende.ZetFout(std::current_exception());
                return;
            }
            std::weak_ptr<typename Taak<U>::Staat> zwak = binnen.m_staat;
            binnen.Kern()->BijEinde([zwak, volgende] {
                // Runs while the inner task ends, so it is still there.
                const Taak<U> klaar(zwak.lock());
                if (auto fout = klaar.Fout())
                    volgende.ZetFout(fout);
                else
                    volgende.Zet(klaar.Neem());
            });
        });
        return volgende;
    }

    // The shared part, for the list of tasks a clean-up waits for.
    std::shared_ptr<TaakKern> Kern() const { return m_staat; }

private:
    template <class> friend class Taak;

    explicit Taak(std::shared_ptr<Staat> staat)
        : m_staat(std::move(staat))
    {
    }

    std::shared_ptr<Staat> m_staat;
};

} // namespace Wizard
