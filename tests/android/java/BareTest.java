import com.quorvex.brontavelle.AppActivity;

/** Run without the bridge class and the utility classes; it also leaves the ending to the process's exit. */
public class BareTest {
    public static void main(String[] arguments) throws Exception {
        Game.load("bare");
        AppActivity.doneIntMessage('z', 0, 0, 0);
        Game.launch();
        Game.run(2);
        Game.checkEqual(Game.stored("savedGameData.txt", "eSaveKind_Ruby"), "900");
        System.exit(0);
    }
}
