/*
 * Hands out fixed sentences in sixteen languages from tables built into the program, so they can
 * be had without any text file being read. A lookup takes two steps: tableOf turns the word number
 * into a table, then nationWord picks the entry for the language. The tables are constant and
 * nothing here changes after compilation, so lookups need no set-up and can come in any order. The
 * returned pointers refer to string literals, which last as long as the program and must not be
 * freed or written to. Each table relies on the order of Language, since the language number is
 * used directly as the index.
 */
#include "state/ShortWords.h"

#include <array>
#include <cstddef>

namespace {

// One entry for each Language, in its order.
using WordTable = std::array<const char*, kLanguageCount>;

// clang-format off
constexpr WordTable nationWord_exit{
    "Would you like to\nquit the game?",
    "게임을 종료 하시겠습니까?",
    "ゲームを終了しますか。",
    "要結束遊戲嗎？",
    "¿Estás seguro de que\n quiere cerrar el juego?",
    "Вы уверены, что хотите\n закрыть игру?",
    "Tem certeza de que deseja\n fechar o jogo?",
    "Bist du sicher, dass du das\n Spiel schließen willst?",
    "Voulez-vous\nfermer le jeu ?",
    "要结束游戏吗？",
    "Vuoi chiudere il gioco?",
    "คุณต้องการปิดเกมหรือไม่?",
    "Apakah Anda yakin ingin\nmeninggalkan game ini?",
    "Bạn có muốn kết thúc\ntrò chơi không?",
    "क्या आप चाहते है अपना खेल\nबंद करना निश्चत करे?",
    "Oyunu kapatmak\nistediğinizden emin misiniz?",
};

// The line breaks are part of the text and are chosen for each language, so the height differs:
// two lines in Korean, three in English, four in Japanese and Indonesian. Whoever lays this out
// cannot count on a fixed number of lines.
constexpr WordTable nationWord_review{
    "Did you enjoy the game?\nPlease review if you\nliked the game",
    "재미있게 즐기셨나요?\n재미있었다면 평가 부탁드려요",
    "楽しくプレイしてい\nただけましたでしょうか？\nもしよろしければ、\n評価お願い致します。",
    "玩得還開心嗎？\n喜歡這個遊戲的話，\n就去幫我們評個分吧！",
    "¿Ha disfrutado del juego?\nPor favor, evalúelo\nsi le ha gustado",
    "Понравилась игра?\nОцените игру,\nесли понравилось.",
    "Divertiu o jogo? Por favor,\ncomente se você\ngostou do jogo.",
    "Gefällt dir das Spiel?\nBitte bewerte kurz,\nwenn dir das Spiel gefiel.",
    "Avez-vous aimé le jeu?\nMerci de nous noter\nsi vous avez aimé le jeu.",
    "玩得还开心吗？\n喜欢这个游戏的话，\n就去帮我们评个分吧！",
    "Ti è piaciuto il gioco?\nLascia una recensione\nse ti è piaciuto.",
    "สนุกกับเกมหรือไม่?\nโปรดให้คะแนนเรา\nถ้าคุณชอบเกม",
    "Apakah Anda\nmenikmati permainan?\nSilahkan lihat jika\nAnda menyukai permainan",
    "Bạn có thích trò chơi không?\nVui lòng để lại đánh\ngiá nếu bạn thích.",
    "क्या अपने खेल का आनंद लिया?\nकृपया अगर अच्छा लगा\nतो समीक्षा करे",
    "Oyunda eğlendiniz mi?\nEğer oyunu beğendiyseniz\nlütfen değerlendirme yapın.",
};

// Holds no line breaks in any language, unlike the exit question, so wrapping a long translation
// is left to whoever shows it.
constexpr WordTable nationWord_PackageGuide{
    "Get items with special prices.",
    "특별한 가격으로 아이템을 만나보세요.",
    "特別価格でアイテムを手に入れよう。",
    "以特惠價格獲得道具。",
    "Consigue objetos a precios especiales.",
    "Получите предметы по особым ценам.",
    "Obtenha itens a preços especiais.",
    "Hol dir Gegenstände zu Sonderpreisen.",
    "Obtenez des objets à prix spécial.",
    "以特惠价格获得道具。",
    "Ottieni oggetti a prezzi speciali.",
    "รับไอเทมในราคาพิเศษ",
    "Dapatkan item dengan harga spesial.",
    "Nhận vật phẩm với giá đặc biệt.",
    "खास कीमतों पर आइटम पाएँ।",
    "Eşyaları özel fiyatlarla alın.",
};

// Ranges from two lines in Russian, Italian, Thai and both kinds of Chinese to four in English.
// When a sentence is reworded, its breaks have to be placed anew by hand.
constexpr WordTable nationWord_networkError{
    "You must be connected\nto a network.\nPlease check your wifi\nnetwork connection status.",
    "네트워크 연결이 필요합니다.\nWi-Fi 연결 상태를\n확인해 주세요.",
    "ネットワーク接続が必要です。\nWi-Fiの接続状態を\nご確認ください。",
    "需要連線至網路。\n請檢查 Wi-Fi 連線狀態。",
    "Necesitas conectarte\na una red.\nComprueba tu conexión wifi.",
    "Нужно подключение к сети.\nПроверьте соединение Wi-Fi.",
    "É preciso estar conectado\na uma rede.\nVerifique sua conexão Wi-Fi.",
    "Du brauchst eine\nNetzwerkverbindung.\nBitte prüfe dein WLAN.",
    "Une connexion réseau\nest nécessaire.\nVérifiez votre Wi-Fi.",
    "需要连接网络。\n请检查 Wi-Fi 连接状态。",
    "Serve una connessione di rete.\nControlla la connessione Wi-Fi.",
    "ต้องเชื่อมต่อเครือข่าย\nโปรดตรวจสอบการเชื่อมต่อ Wi-Fi",
    "Anda harus terhubung\nke jaringan.\nPeriksa koneksi Wi-Fi Anda.",
    "Bạn cần kết nối mạng.\nVui lòng kiểm tra\nkết nối Wi-Fi.",
    "नेटवर्क से जुड़ना ज़रूरी है।\nकृपया अपना वाई-फ़ाई\nकनेक्शन जाँचें।",
    "Bir ağa bağlı olmalısınız.\nLütfen Wi-Fi bağlantınızı\nkontrol edin.",
};

// An entry left out in the middle would still compile: the later languages would each move up one
// place and the last one, Turkish, would become null. One entry too many is refused by the
// compiler.
constexpr WordTable nationWord_enemyWaiting{
    "Waiting for an opponent.",
    "상대를 기다리는 중입니다.",
    "対戦相手を待っています。",
    "正在等待對手。",
    "Esperando a un rival.",
    "Ожидание соперника.",
    "Aguardando um adversário.",
    "Warte auf einen Gegner.",
    "En attente d'un adversaire.",
    "正在等待对手。",
    "In attesa di un avversario.",
    "กำลังรอคู่แข่ง",
    "Menunggu lawan.",
    "Đang chờ đối thủ.",
    "प्रतिद्वंद्वी का इंतज़ार है।",
    "Rakip bekleniyor.",
};

// Serves two word numbers, EnemyExit and EnemyLeft, so a change of wording here shows up in both.
constexpr WordTable nationWord_enemyExit{
    "Your opponent has left.",
    "상대가 나갔습니다.",
    "対戦相手が退出しました。",
    "對手已離開。",
    "Tu rival se ha ido.",
    "Соперник вышел из игры.",
    "Seu adversário saiu.",
    "Dein Gegner ist gegangen.",
    "Votre adversaire est parti.",
    "对手已离开。",
    "L'avversario è uscito.",
    "คู่แข่งออกจากเกมแล้ว",
    "Lawan Anda telah keluar.",
    "Đối thủ đã rời đi.",
    "आपका प्रतिद्वंद्वी चला गया।",
    "Rakibiniz ayrıldı.",
};

// Traditional Chinese is entry 3 and Simplified Chinese entry 9; the two are separate translations
// and do not stand in for each other.
constexpr WordTable nationWord_multiInvited{
    "You have been invited\nto a match.",
    "대전에 초대받았습니다.",
    "対戦に招待されました。",
    "你收到了對戰邀請。",
    "Te han invitado\na una partida.",
    "Вас пригласили в матч.",
    "Você recebeu um convite\npara uma partida.",
    "Du wurdest zu einer\nPartie eingeladen.",
    "Vous avez reçu une\ninvitation à jouer.",
    "你收到了对战邀请。",
    "Hai ricevuto un invito\na una partita.",
    "คุณได้รับเชิญให้ร่วมแข่งขัน",
    "Anda diundang\nke pertandingan.",
    "Bạn được mời\nvào một trận đấu.",
    "आपको मैच का न्योता मिला है।",
    "Bir maça davet edildiniz.",
};

constexpr WordTable nationWord_rematch{
    "Play a rematch?",
    "다시 대전하시겠습니까?",
    "再戦しますか？",
    "要再戰一場嗎？",
    "¿Jugar la revancha?",
    "Сыграть реванш?",
    "Jogar uma revanche?",
    "Revanche spielen?",
    "Jouer la revanche ?",
    "要再战一场吗？",
    "Vuoi la rivincita?",
    "แข่งอีกครั้งไหม?",
    "Tanding ulang?",
    "Đấu lại nhé?",
    "फिर से मुकाबला करें?",
    "Rövanş oynansın mı?",
};

// Asks only about giving up and says nothing of what follows, which lets it serve both
// GiveUpNowGame and GiveUpAndLeave.
constexpr WordTable nationWord_giveupNowGame{
    "Give up this game?",
    "이번 게임을 포기하시겠습니까?",
    "このゲームをあきらめますか？",
    "要放棄這一局嗎？",
    "¿Abandonar esta partida?",
    "Сдаться в этой игре?",
    "Desistir desta partida?",
    "Dieses Spiel aufgeben?",
    "Abandonner cette partie ?",
    "要放弃这一局吗？",
    "Abbandonare la partita?",
    "ยอมแพ้เกมนี้ไหม?",
    "Menyerah di permainan ini?",
    "Bỏ ván này?",
    "यह खेल छोड़ दें?",
    "Bu oyundan çekilecek misiniz?",
};

// Names both actions, giving up and trying again, so it cannot be swapped for the plainer question
// above.
constexpr WordTable nationWord_giveupRetry{
    "Give up and try again?",
    "포기하고 다시 하시겠습니까?",
    "あきらめてやり直しますか？",
    "要放棄並重試嗎？",
    "¿Abandonar y reintentar?",
    "Сдаться и попробовать снова?",
    "Desistir e tentar de novo?",
    "Aufgeben und neu versuchen?",
    "Abandonner et réessayer ?",
    "要放弃并重试吗？",
    "Abbandonare e riprovare?",
    "ยอมแพ้แล้วลองใหม่ไหม?",
    "Menyerah dan coba lagi?",
    "Bỏ cuộc và thử lại?",
    "छोड़कर फिर कोशिश करें?",
    "Çekilip yeniden denensin mi?",
};

// Takes one line in Thai, Hindi and both kinds of Chinese, and two in the other languages.
constexpr WordTable nationWord_giveupNewGame{
    "Give up and start\na new game?",
    "포기하고 새 게임을\n시작하시겠습니까?",
    "あきらめて新しいゲームを\n始めますか？",
    "要放棄並開始新遊戲嗎？",
    "¿Abandonar y empezar\nuna partida nueva?",
    "Сдаться и начать\nновую игру?",
    "Desistir e começar\numa nova partida?",
    "Aufgeben und ein neues\nSpiel beginnen?",
    "Abandonner et lancer\nune nouvelle partie ?",
    "要放弃并开始新游戏吗？",
    "Abbandonare e iniziare\nuna nuova partita?",
    "ยอมแพ้แล้วเริ่มเกมใหม่ไหม?",
    "Menyerah dan mulai\npermainan baru?",
    "Bỏ cuộc và bắt đầu\nván mới?",
    "छोड़कर नया खेल शुरू करें?",
    "Çekilip yeni bir oyun\nbaşlatılsın mı?",
};

// The sentence carries no placeholder for an amount, so it can be shown just as it is returned.
constexpr WordTable nationWord_NotEnoughGold{
    "Not enough gold.",
    "골드가 부족합니다.",
    "ゴールドが足りません。",
    "金幣不足。",
    "No tienes suficiente oro.",
    "Недостаточно золота.",
    "Ouro insuficiente.",
    "Nicht genug Gold.",
    "Pas assez d'or.",
    "金币不足。",
    "Oro insufficiente.",
    "ทองไม่พอ",
    "Emas tidak cukup.",
    "Không đủ vàng.",
    "पर्याप्त सोना नहीं है।",
    "Yeterli altın yok.",
};

// Worded as a short caption, without a closing full stop in any language.
constexpr WordTable nationWord_PurchaseSuccess{
    "Purchase Success",
    "구매 완료",
    "購入完了",
    "購買成功",
    "Compra realizada",
    "Покупка совершена",
    "Compra concluída",
    "Kauf erfolgreich",
    "Achat réussi",
    "购买成功",
    "Acquisto riuscito",
    "ซื้อสำเร็จ",
    "Pembelian berhasil",
    "Mua thành công",
    "खरीदारी सफल रही",
    "Satın alma başarılı",
};

// Split into exactly two lines in each language. The enumerator that selects it is spelled
// FreeFullAdView, with a capital A, so a search for one spelling misses the other unless case is
// ignored.
constexpr WordTable nationWord_FreeFulladView{
    "Watch video and receive\nextra rewards",
    "영상을 보고\n추가 보상을 받으세요",
    "動画を見て\n追加報酬を受け取ろう",
    "觀看影片\n領取額外獎勵",
    "Mira un vídeo y recibe\nrecompensas extra",
    "Посмотрите видео и получите\nдополнительные награды",
    "Assista a um vídeo e ganhe\nrecompensas extras",
    "Sieh ein Video an und erhalte\nzusätzliche Belohnungen",
    "Regardez une vidéo et gagnez\ndes récompenses en plus",
    "观看视频\n领取额外奖励",
    "Guarda un video e ricevi\nricompense extra",
    "ดูวิดีโอเพื่อรับ\nรางวัลพิเศษ",
    "Tonton video dan dapatkan\nhadiah tambahan",
    "Xem video để nhận\nthêm phần thưởng",
    "वीडियो देखें और\nअतिरिक्त इनाम पाएँ",
    "Video izleyin ve\nek ödüller kazanın",
};
// clang-format on

const WordTable* tableOf(_nationWord word) {
    // The word numbers have gaps, such as 1, 2 and 6, and some share a table, so the table is
    // chosen by case and not by index. There is no default branch, which lets compilers that check
    // switches over enumerations warn when a new enumerator has no case.
    switch (word) {
    case _nationWord::Exit:
        return &nationWord_exit;
    case _nationWord::PackageGuide:
        return &nationWord_PackageGuide;
    case _nationWord::NetworkError:
        return &nationWord_networkError;
    case _nationWord::EnemyWaiting:
        return &nationWord_enemyWaiting;
    // Numbers 7 and 10 both end up at the same sentence.
    case _nationWord::EnemyExit:
    case _nationWord::EnemyLeft:
        return &nationWord_enemyExit;
    case _nationWord::MultiInvited:
        return &nationWord_multiInvited;
    case _nationWord::Review:
        return &nationWord_review;
    case _nationWord::Rematch:
        return &nationWord_rematch;
    // Numbers 14 and 15 ask the same question; what happens after the answer is up to the caller,
    // who still knows which number was used.
    case _nationWord::GiveUpNowGame:
    case _nationWord::GiveUpAndLeave:
        return &nationWord_giveupNowGame;
    case _nationWord::GiveUpRetry:
        return &nationWord_giveupRetry;
    case _nationWord::GiveUpNewGame:
        return &nationWord_giveupNewGame;
    case _nationWord::NotEnoughGold:
        return &nationWord_NotEnoughGold;
    case _nationWord::PurchaseSuccess:
        return &nationWord_PurchaseSuccess;
    case _nationWord::FreeFullAdView:
        return &nationWord_FreeFulladView;
    }
    // Reached only by a value without an enumerator, for example the number 1 cast to _nationWord.
    return nullptr;
}

} // namespace

// The word is settled before the language, so an unknown word gives null even when the language is
// valid, while an unknown language alone still gives a sentence. Callers that cast a plain number
// to a word must be ready for null.
const char* nationWord(_nationWord word, int language) {
    const WordTable* table = tableOf(word);
    // Has to come before the table is dereferenced below.
    if (!table)
        return nullptr;
    // Accepts 0 to 15. Both bounds are needed because the language is a signed int: -1 would
    // otherwise turn into a huge index once converted to size_t.
    const bool known = language >= 0 && language < kLanguageCount;
    // Language 9 picks the tenth entry, Simplified Chinese; 16 and -1 both fall back to entry 0,
    // English.
    return (*table)[static_cast<std::size_t>(known ? language : static_cast<int>(Language::English))];
}
