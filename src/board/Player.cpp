/*
 * Moves the player cell by cell from button input and settles what happens on deadly contact. The
 * button methods only store an axis value; FixedUpdate reads it, picks a new target cell when the
 * player stands exactly on the current one, and glides there over the following steps. Enemies,
 * stones, lava and blasts all end in LethalHit, which either spends an extra life or ends the
 * game.
 */
#include "board/Player.h"

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/ShootRaysAndDetectCollistions.h"
#include "board/Stone.h"
#include "platform/physics/Collider.h"

using engine::Vec3;

void Player::Awake() {
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
    anim = gameObject().GetComponent<engine::Animator>();
    shootRays = gameObject().GetComponent<ShootRaysAndDetectCollistions>();
}

void Player::Start() {
    // Starting on its own target lets the first physics step take a decision instead of gliding
    // towards a default position.
    targetPosition = position();
}

void Player::SetSteering() {
    if (gameplayManager) gameplayManager->isPlayerSteering = true;
}

void Player::moveUp() {
    verticalSpeedButton = 1;
    SetSteering();
}
void Player::moveDown() {
    verticalSpeedButton = -1;
    SetSteering();
}
void Player::moveLeft() {
    horizontalSpeedButton = -1;
    SetSteering();
}
void Player::moveRight() {
    horizontalSpeedButton = 1;
    SetSteering();
}
// A release clears its axis unless the opposite button was pressed after it.
void Player::CancelMoveUp() {
    // Press up, press down, release up: the axis is already -1 and stays so, and the player keeps
    // going down.
    if (verticalSpeedButton != -1) verticalSpeedButton = 0;
}
void Player::CancelMoveDown() {
    if (verticalSpeedButton != 1) verticalSpeedButton = 0;
}
void Player::CancelMoveLeft() {
    if (horizontalSpeedButton != 1) horizontalSpeedButton = 0;
}
void Player::CancelMoveRight() {
    if (horizontalSpeedButton != -1) horizontalSpeedButton = 0;
}

void Player::PlayerDead(DeathCause cause) {
    if (gameplayManager) gameplayManager->GameOverBy(cause);
    if (anim) anim->SetTrigger("dead");
}

bool Player::LethalHit(DeathCause cause) {
    BoardPlay* gm = gameplayManager.get();
    // Extra lives count only outside player challenges and time challenges; without a gameplay
    // manager every hit is deadly. True means the player survived, and callers use it to remove
    // whatever hit them.
    if (!gm || gm->isPlayerChallenge || gm->isTimeChallange || gm->ExtraLives() < 1) {
        PlayerDead(cause);
        return false;
    }
    gm->RemoveExtraLive();
    return true;
}

bool Player::BlastHit(unsigned long long blast) {
    // One explosion may hit the player several times but costs one life: a repeat of the survived
    // blast's number returns true at once. Zero never matches, so each such hit counts separately.
    if (blast != 0 && blast == survivedBlast_) return true;
    // After the game is over, a further blast must not run the death sequence again.
    if (gameplayManager && gameplayManager->isGameOver) return false;
    if (!LethalHit(DeathCause::BlownUp)) return false;
    survivedBlast_ = blast;
    return true;
}

void Player::FixedUpdate() {
    horizontalSpeed = horizontalSpeedButton;
    verticalSpeed = verticalSpeedButton;
    BoardPlay* gm = gameplayManager.get();
    const bool gameOver = gm && gm->isGameOver;

    // Direction changes are taken only at a cell centre. The exact comparison works because
    // MoveTowards ends on the target itself, not merely near it.
    if (position() == targetPosition) {
        if (!gm || !gm->playerCanControl || gameOver) return;
        Vec3 direction;
        bool horizontal = false;
        // Horizontal input is tested first, so with left and up both held the player goes left.
        if (horizontalSpeed == -1) {
            direction = Vec3::Left();
            horizontal = true;
        } else if (horizontalSpeed == 1) {
            direction = Vec3::Right();
            horizontal = true;
        } else if (verticalSpeed == -1) {
            direction = Vec3::Down();
        } else if (verticalSpeed == 1) {
            direction = Vec3::Up();
        }
        if (direction.SqrMagnitude() > 0) {
            // With nothing hit in that direction the cell is free and the player steps in;
            // otherwise the tag of what was hit decides.
            if (!shootRays || !shootRays->Calculate(direction)) {
                targetPosition = targetPosition + direction;
            } else {
                const std::string& tag = shootRays->colliderTag;
                bool moves;
                if (tag == tags::kBrick || tag == tags::kWall) {
                    moves = false;
                } else if (tag == tags::kStone) {
                    moves = false;
                    engine::Object* hit = shootRays->colliderObject.get();
                    Stone* stone = hit ? hit->GetComponent<Stone>() : nullptr;
                    // Stones can be pushed only sideways, and only if the stone's own checks
                    // agree; the player follows into its cell just when the push reports success.
                    if (horizontal && stone && !stone->IsEmpyUnderAndNotMoveSide())
                        moves = direction.x < 0 ? stone->CheckEmptyAndMoveLeft()
                                                : stone->CheckEmptyAndMoveRight();
                } else {
                    // Grass, diamonds and lava can be walked into, and their own trigger hooks
                    // handle the contact. Any other tag blocks the way.
                    moves = tag == tags::kGrass || tag == tags::kGem || tag == tags::kLava;
                }
                if (moves)
                    targetPosition = targetPosition + direction;
                else
                    targetPosition = position();
            }
        }
        if (anim) {
            anim->SetBool("isGoingLeft", horizontalSpeed == -1);
            anim->SetBool("isGoingRight", horizontalSpeed == 1);
            anim->SetBool("isGoingDown", verticalSpeed == -1);
            anim->SetBool("isGoingUp", verticalSpeed == 1);
        }
    }
    // Game over freezes the player where they are, even between two cells.
    if (!gameOver)
        gameObject().SetPosition(
            Vec3::MoveTowards(position(), targetPosition, Motion::playerSpeed));
    if (verticalSpeed == 0 && horizontalSpeed == 0 && gm) gm->isPlayerSteering = false;
}

bool Player::ListensForStay(const engine::Collider& other) const {
    // These are the two tags OnTriggerStay acts on; a new deadly tag has to be added in both
    // places.
    return other.gameObject().tag == tags::kEnemy || other.gameObject().tag == tags::kStone;
}

void Player::OnTriggerStay(engine::Collider& other) {
    BoardPlay* gm = gameplayManager.get();
    if (!gm) return;
    engine::Object& o = other.gameObject();
    const bool touching = IsWithin(Vec3::Distance(position(), o.position()), kContactDistance);
    if (o.tag == tags::kEnemy && !gm->isGameOver && touching) {
        // After a survived hit the enemy is removed, since staying in contact would cost another
        // life on the next call.
        if (LethalHit(DeathCause::Caught)) engine::Destroy(&o);
    }
    if (o.tag == tags::kStone && !gm->isGameOver && touching) {
        if (LethalHit(DeathCause::Crushed)) engine::Destroy(&o);
    }
}
