#include "platform/spell/spell_dictionary.h"

#include "platform/exceptions.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

namespace {

using Folders = std::vector<std::filesystem::path>;

// Looks for the dictionary in the folders and loads it: null when there is none or it does not
// load. Runs on the loading thread.
std::unique_ptr<nuspell::Dictionary> Load(const Folders& folders)
{
    try {
        const std::filesystem::path path = nuspell::search_dirs_for_one_dict(folders, "en_US");
        if (path.empty())
            return nullptr;
        auto dictionary = std::make_unique<nuspell::Dictionary>();
        dictionary->load_aff_dic(path);
        return dictionary;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The run's dictionary and the thread that loads it. It belongs to the application object, and
// the thread is joined before the application goes.
class Shared : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Shared() override { Join(); }

    SpellDictionaryState State() const { return state_; }
    const nuspell::Dictionary* Dictionary() const { return dictionary_.get(); }

    void Request()
    {
        if (state_ != SpellDictionaryState::NotAsked)
            return;
        state_ = SpellDictionaryState::Loading;
        // The usual folders come from the environment, which only the main thread reads: tests
        // change it while the loading thread runs.
        Folders folders;
        if (folders_.isEmpty())
            nuspell::append_default_dir_paths(folders);
        for (const QString& folder : folders_)
            folders.emplace_back(folder.toStdString());
        const int generation = generation_;
        loader_
            = QThread::create([this, folders = std::move(folders)] { loaded_ = Load(folders); });
        connect(loader_, &QThread::finished, this, [this, generation] { Settle(generation); });
        loader_->start();
    }

    void SetFolders(QStringList folders)
    {
        folders_ = std::move(folders);
        Join();
        // A load that finished but has not been taken yet is no longer wanted.
        ++generation_;
        loaded_.reset();
        dictionary_.reset();
        const bool known = state_ != SpellDictionaryState::NotAsked;
        state_ = SpellDictionaryState::NotAsked;
        if (known)
            emit Changed();
    }

    // Waits for a load under way to end; its dictionary is taken when the thread's end is
    // delivered.
    void Join()
    {
        if (!loader_)
            return;
        loader_->wait();
        delete loader_;
        loader_ = nullptr;
    }

signals:
    void Changed();

private:
    void Settle(int generation)
    {
        if (generation != generation_)
            return;
        Join();
        dictionary_ = std::move(loaded_);
        state_ = dictionary_ ? SpellDictionaryState::Loaded : SpellDictionaryState::Missing;
        emit Changed();
    }

    SpellDictionaryState state_ = SpellDictionaryState::NotAsked;
    QStringList folders_;
    std::unique_ptr<nuspell::Dictionary> dictionary_;
    QThread* loader_ = nullptr;
    // Written by the loading thread, read after it has been joined.
    std::unique_ptr<nuspell::Dictionary> loaded_;
    int generation_ = 0;
};

QPointer<Shared> shared;

// Runs first when the application goes, while everything the loading thread might still reach
// is there.
void JoinLoader()
{
    if (shared)
        shared->Join();
}

Shared& Instance()
{
    RequireMainThread();
    if (!shared) {
        shared = new Shared(QCoreApplication::instance());
        qAddPostRoutine(&JoinLoader);
    }
    return *shared;
}

} // namespace

SpellDictionaryState SpellDictionaryStatus()
{
    return Instance().State();
}

void RequestSpellDictionary()
{
    Instance().Request();
}

bool SpellDictionaryKnows(QStringView word)
{
    static const QString name = QString::fromUtf8(kProductName);
    static const QString shouted = name.toUpper();
    if (word == name || word == shouted)
        return true;
    const nuspell::Dictionary* dictionary = Instance().Dictionary();
    if (!dictionary)
        return false;
    const QByteArray utf8 = word.toUtf8();
    return dictionary->spell(std::string_view(utf8.constData(), size_t(utf8.size())));
}

void OnSpellDictionaryChange(QObject* receiver, std::function<void()> changed)
{
    QObject::connect(&Instance(), &Shared::Changed, receiver, std::move(changed));
}

void SetSpellDictionaryFolders(QStringList folders)
{
    Instance().SetFolders(std::move(folders));
}

} // namespace platform

#include "spell_dictionary.moc"
